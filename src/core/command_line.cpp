/*
 * Turns the program's arguments into a CommandLineResult and leaves acting on it to the caller:
 * nothing is printed here, no file is opened and the process does not exit. readCommandLine() goes
 * from the general to the particular: arguments that cannot be parsed, stray arguments, help and
 * version, then file names and options that exclude each other. The first of these that applies
 * decides the result. What remains is a normal start or an export, with the paths made absolute.
 */
#include "core/command_line.h"

#include "core/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

const QString ProgramName = u"zumpo"_s;

// The options Qt 6 itself reads from the command line (QCoreApplication, QGuiApplication,
// QApplication and the X11 platform plugin). They are Qt's business: accepted here and left
// in the arguments for QApplication.
const QStringList QtOptionsWithValue{u"platform"_s, u"platformpluginpath"_s, u"platformtheme"_s,
    u"plugin"_s, u"qwindowgeometry"_s, u"qwindowicon"_s, u"qwindowtitle"_s, u"session"_s,
    u"display"_s, u"geometry"_s, u"title"_s, u"icon"_s, u"name"_s, u"visual"_s, u"style"_s,
    u"stylesheet"_s, u"qmljsdebugger"_s};
const QStringList QtFlags{
    u"reverse"_s, u"widgetcount"_s, u"testability"_s, u"sync"_s, u"nograb"_s, u"dograb"_s};

QString usageText()
{
    return u"Usage: zumpo [options]\n"
           "Exercises for learners of Hungarian: the possessive suffixes with plural possessors\n"
           "(lesson 11). Without options the program starts.\n"
           "\n"
           "The program keeps a record of the learner's answers, for the summary at the end of\n"
           "a run, the review of mistakes and the progress chart. It is one file, readable by\n"
           "its owner only:\n"
           "  %1\n"
           "\n"
           "Options:\n"
           "  -h, --help                Show this help and exit.\n"
           "  -v, --version             Show the program's name and version and exit.\n"
           "  --record FILE             Keep the record in FILE instead.\n"
           "  --no-record               Keep no record: no file is read or written.\n"
           "  --export-record FILE.csv  Write the record (the one above, or the one --record\n"
           "                            names) to FILE.csv, one row per answer, and exit.\n"
           "                            FILE.csv must not exist yet. Needs no display.\n"
           "\n"
           "The standard options of Qt are accepted too, for example -platform NAME,\n"
           "-style NAME, -stylesheet FILE, -display DISPLAY, -geometry WxH+X+Y and -reverse.\n"_s
               .arg(QDir::toNativeSeparators(defaultRecordPath()));
}

// The text ends up as "zumpo: unknown option '--colour'" followed by the hint, so problem should
// start in lower case and have no full stop.
CommandLineResult usageError(const QString &problem)
{
    CommandLineResult result;
    result.action = CommandLineResult::Action::Exit;
    result.exitStatus = UsageErrorStatus;
    result.standardError
        = ProgramName + u": "_s + problem + u"\nTry 'zumpo --help' for more information.\n"_s;
    return result;
}

CommandLineResult answer(const QString &text)
{
    CommandLineResult result;
    result.action = CommandLineResult::Action::Exit;
    result.exitStatus = 0;
    result.standardOutput = text;
    return result;
}

// The parser reports an unknown option by its bare name; say it with the dashes it was given.
QString asTyped(const QStringList &arguments, const QString &name)
{
    // Starts at 1 because argument 0 is the program, and stops at "--", after which nothing is an
    // option. For the name "colour", the argument "--colour=red" gives "--colour".
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == u"--"_s)
            break;
        if (!argument.startsWith(u'-'))
            continue;
        // Without "=" indexOf() returns -1, and left() then gives the whole argument.
        const QStringView option = QStringView(argument).left(argument.indexOf(u'='));
        if (option.mid(option.startsWith(u"--"_s) ? 2 : 1) == name)
            return option.toString();
    }
    return u"-"_s + name;
}

} // namespace

// The folder depends on the application name, so the result changes if it is called before
// describeApplication().
QString defaultRecordPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + u"/record.sqlite"_s;
}

QString programVersion()
{
    return QStringLiteral(ZUMPO_VERSION);
}

CommandLineResult readCommandLine(const QStringList &arguments)
{
    // parse() is used below rather than process(), which would print its message and end the
    // program itself.
    QCommandLineParser parser;
    // As Qt reads its own options: "-style" is one option, not -s -t -y -l -e.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({u"h"_s, u"help"_s}, u"Show this help."_s);
    const QCommandLineOption version({u"v"_s, u"version"_s}, u"Show the version."_s);
    // The value name "file" is what makes an option take a value; --no-record has none and is a
    // plain switch.
    const QCommandLineOption record(u"record"_s, QString(), u"file"_s);
    const QCommandLineOption noRecord(u"no-record"_s, QString());
    const QCommandLineOption exportRecord(u"export-record"_s, QString(), u"file"_s);
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(record);
    parser.addOption(noRecord);
    parser.addOption(exportRecord);
    // Qt's options are declared so that the parser accepts them and takes their values along: in
    // "-style Fusion" the second word must not count as a stray argument.
    for (const QString &name : QtOptionsWithValue)
        parser.addOption(QCommandLineOption(name, QString(), u"value"_s));
    for (const QString &name : QtFlags)
        parser.addOption(QCommandLineOption(name, QString()));

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            return usageError(u"unknown option '%1'"_s.arg(asTyped(arguments, unknown.first())));
        // Other failures, such as a missing value, come as a sentence from Qt. It is fitted to
        // follow "zumpo: ": "Missing value after '--record'." loses its full stop and its capital.
        QString problem = parser.errorText();
        if (problem.endsWith(u'.'))
            problem.chop(1);
        if (!problem.isEmpty())
            problem[0] = problem.at(0).toLower();
        return usageError(problem);
    }
    if (!parser.positionalArguments().isEmpty())
        return usageError(
            u"unexpected argument '%1'"_s.arg(parser.positionalArguments().constFirst()));
    // Help and version come before the checks of the file options, so --help still answers when it
    // stands beside --record and --no-record. Help wins when both are given.
    if (parser.isSet(help))
        return answer(usageText());
    if (parser.isSet(version))
        return answer(ProgramName + u' ' + programVersion() + u'\n');
    // "--record=" passes the parser with an empty value, so it is caught here. When an option is
    // repeated, value() gives the last one.
    for (const QCommandLineOption *option : {&record, &exportRecord}) {
        if (parser.isSet(*option) && parser.value(*option).isEmpty())
            return usageError(u"no file name after '--%1'"_s.arg(option->names().constFirst()));
    }
    if (parser.isSet(noRecord) && parser.isSet(record))
        return usageError(u"'--record' and '--no-record' cannot be used together"_s);
    if (parser.isSet(noRecord) && parser.isSet(exportRecord))
        return usageError(
            u"'--export-record' needs a record; it cannot be used with '--no-record'"_s);

    CommandLineResult result;
    // With --no-record the field keeps its initial value; ProgramRecord makes no store for an
    // empty file name.
    if (!parser.isSet(noRecord)) {
        // Made absolute now, so that a relative name refers to the folder the program was started
        // from even if the current folder changes later.
        result.recordFile = parser.isSet(record)
            ? QFileInfo(parser.value(record)).absoluteFilePath()
            : defaultRecordPath();
    }
    // Both fields are used for an export: recordFile, the default or the one from --record, is the
    // source and exportFile the target.
    if (parser.isSet(exportRecord)) {
        result.action = CommandLineResult::Action::ExportRecord;
        result.exportFile = QFileInfo(parser.value(exportRecord)).absoluteFilePath();
    }
    return result;
}

} // namespace zumpo
