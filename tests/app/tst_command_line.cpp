// The command line: help and version without a display, errors for what the program does not
// know, Qt's own options passed on, the choice of the record and its export. Read in-process,
// and then by the built program itself.

#include "core/command_line.h"
#include "core/learner_record.h"
#include "record/record_store.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

// The version is a string literal supplied by the build, so the expected "--version" text follows
// the built program and no row has to be edited for a new version.
const QString Version = QStringLiteral(ZUMPO_PROJECT_VERSION);
// Serves twice: as the expected start of the help output, and as the mark by which verifyOutcome
// knows that a row is about help.
const QString UsageLine = u"Usage: zumpo [options]\n"_s;
// Starts with a line break because it is appended straight to the message: "zumpo: unknown option
// '--foo'" plus this gives two complete lines on standard error.
const QString TryHelp = u"\nTry 'zumpo --help' for more information.\n"_s;

// What comes out of one run: by the parser, or by the program.
struct Outcome {
    // Keeps -1 unless a run really ends: reading() overwrites it only for Action::Exit, the
    // program tests always write the real exit code.
    int exitStatus = -1; // -1: the program starts
    QString standardOutput;
    QString standardError;
};

// The rows stream their values in this order and with exactly these types; verifyOutcome fetches
// the last three by name, so a renamed column must be renamed there too.
void addOutcomeColumns()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("outputStart");
    QTest::addColumn<QString>("error");
}

// Reads its expectations from the current data row, so it works only inside a test that called
// addOutcomeColumns for its data. A failed check returns from this helper and not from the test,
// which is why callers make it their last statement.
void verifyOutcome(const Outcome &outcome)
{
    QFETCH(int, exitStatus);
    QFETCH(QString, outputStart);
    QFETCH(QString, error);
    QCOMPARE(outcome.exitStatus, exitStatus);
    QVERIFY2(outcome.standardOutput.startsWith(outputStart), qPrintable(outcome.standardOutput));
    // An empty outputStart is the start of every text, so the check above would let stray output
    // pass. Comparing emptiness closes that gap: a row that expects nothing fails if even one
    // character was printed.
    QCOMPARE(outcome.standardOutput.isEmpty(), outputStart.isEmpty());
    QCOMPARE(outcome.standardError, error);
    // Only the first line of the help is compared in full; for the rest it is enough that each
    // option and the default record path occur somewhere. The path is worked out in this process,
    // so it matches the program's only with the same application name and data folder.
    if (outputStart == UsageLine) {
        for (const QString &option : {u"-h, --help"_s, u"-v, --version"_s, u"--record FILE"_s,
                 u"--no-record"_s, u"--export-record FILE.csv"_s, defaultRecordPath()})
            QVERIFY2(outcome.standardOutput.contains(option), qPrintable(option));
    }
}

// A missing or unreadable file gives the same empty result as an empty one, so the caller checks
// existence separately.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program with no display of any kind: a window system is not there to be asked.
QProcessEnvironment withoutDisplay()
{
    // Starts from the full environment, since the program may need the rest of it to find its
    // libraries. QT_QPA_PLATFORM goes as well as the display names: a test run often sets it, and
    // it would hand Qt a platform that the command line did not ask for.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    return environment;
}

} // namespace

// Qt Test pairs each test with the slot of the same name plus "_data" and runs it once per row.
// The first two tests call readCommandLine in this process; those whose names begin with "program"
// start the built executable and look at its output, exit code and files.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // As the program names itself, so that the default record is the same file here.
    void initTestCase() { QCoreApplication::setApplicationName(u"zumpo"_s); }

    // Rows hold the arguments without the program name, which reading() puts in front. Status 0
    // goes with text on standard output, 2 with an error, and -1 with silence on both.
    void reading_data()
    {
        addOutcomeColumns();
        const QString versionLine = u"zumpo "_s + Version + u'\n';
        QTest::newRow("nothing") << QStringList() << -1 << QString() << QString();
        QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << UsageLine << QString();
        QTest::newRow("-h") << QStringList{u"-h"_s} << 0 << UsageLine << QString();
        QTest::newRow("-help") << QStringList{u"-help"_s} << 0 << UsageLine << QString();
        QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << versionLine << QString();
        QTest::newRow("-v") << QStringList{u"-v"_s} << 0 << versionLine << QString();
        // The version option comes first here and help still wins, so the answer does not depend
        // on the order of the two.
        QTest::newRow("help before version")
            << QStringList{u"-v"_s, u"-h"_s} << 0 << UsageLine << QString();
        // "fusion" has to be taken as the value of "-style". Read on its own it would be refused
        // as an unexpected argument, like "lesson.txt" below.
        QTest::newRow("Qt option, then --version") << QStringList{u"-style"_s, u"fusion"_s,
            u"--version"_s} << 0 << versionLine << QString();

        // Qt's options, as Qt reads them and with "=value": the program starts.
        const QList<QStringList> qtOptions{{u"-platform"_s, u"offscreen"_s},
            {u"--platform"_s, u"offscreen"_s}, {u"-platform=offscreen"_s},
            {u"--platformpluginpath"_s, u"/tmp"_s}, {u"-platformtheme"_s, u"gtk3"_s},
            {u"-plugin"_s, u"evdevtablet"_s}, {u"-style"_s, u"fusion"_s}, {u"-style=fusion"_s},
            {u"--style=fusion"_s}, {u"-stylesheet"_s, u"look.qss"_s}, {u"-stylesheet=look.qss"_s},
            {u"-display"_s, u":1"_s}, {u"--display=:1"_s}, {u"-geometry"_s, u"640x480+10+10"_s},
            {u"-qwindowgeometry"_s, u"640x480"_s}, {u"-qwindowtitle"_s, u"Zumpo"_s},
            {u"-title"_s, u"Zumpo"_s}, {u"-qwindowicon"_s, u"zumpo"_s}, {u"-icon"_s, u"zumpo"_s},
            {u"-name"_s, u"zumpo"_s}, {u"-visual"_s, u"33"_s}, {u"-session"_s, u"1234"_s},
            {u"-qmljsdebugger=port:1"_s}, {u"-reverse"_s}, {u"--reverse"_s}, {u"-widgetcount"_s},
            {u"-testability"_s}, {u"-sync"_s}, {u"-nograb"_s}, {u"-dograb"_s},
            {u"-platform"_s, u"offscreen"_s, u"-style"_s, u"fusion"_s, u"-reverse"_s}};
        // One row per list, named after its joined arguments, for example "Qt: -style fusion", so
        // a failure shows which spelling was refused. The names are built at run time, hence
        // addRow with a format.
        for (const QStringList &option : qtOptions) {
            QTest::addRow("Qt: %s", qPrintable(option.join(u' ')))
                << option << -1 << QString() << QString();
        }

        QTest::newRow("unknown long option") << QStringList{u"--foo"_s} << 2 << QString()
                                             << u"zumpo: unknown option '--foo'"_s + TryHelp;
        // The message names the option alone, without "=3": the text is split at the equals sign
        // before the name is looked up.
        QTest::newRow("unknown option with a value") << QStringList{
            u"--foo=3"_s} << 2 << QString() << u"zumpo: unknown option '--foo'"_s + TryHelp;
        QTest::newRow("unknown single-dash option")
            << QStringList{u"-x"_s} << 2 << QString() << u"zumpo: unknown option '-x'"_s + TryHelp;
        QTest::newRow("short options do not combine") << QStringList{u"-hv"_s} << 2 << QString()
                                                      << u"zumpo: unknown option '-hv'"_s + TryHelp;
        // The error wins although "--help" comes first, so the whole line must be read before any
        // answer is chosen.
        QTest::newRow("unknown beats help") << QStringList{u"--help"_s,
            u"--foo"_s} << 2 << QString() << u"zumpo: unknown option '--foo'"_s + TryHelp;
        QTest::newRow("Qt option without its value") << QStringList{
            u"-style"_s} << 2 << QString() << u"zumpo: missing value after '-style'"_s + TryHelp;
        QTest::newRow("value for a flag") << QStringList{u"--help=yes"_s} << 2 << QString()
                                          << u"zumpo: unexpected value after '--help'"_s + TryHelp;
        QTest::newRow("an argument") << QStringList{u"lesson.txt"_s} << 2 << QString()
                                     << u"zumpo: unexpected argument 'lesson.txt'"_s + TryHelp;

        // Three neighbouring cases differ: nothing follows the option (missing value), "--record="
        // gives a value that is empty (no file name), and a separate empty argument counts as an
        // empty value too, not as a missing one.
        QTest::newRow("--record without its file")
            << QStringList{u"--record"_s} << 2 << QString()
            << u"zumpo: missing value after '--record'"_s + TryHelp;
        QTest::newRow("--record with an empty name")
            << QStringList{u"--record="_s} << 2 << QString()
            << u"zumpo: no file name after '--record'"_s + TryHelp;
        QTest::newRow("--export-record with an empty name")
            << QStringList{u"--export-record"_s, QString()} << 2 << QString()
            << u"zumpo: no file name after '--export-record'"_s + TryHelp;
        // The refusal must not depend on order, so "--no-record" stands first here and last in the
        // next row.
        QTest::newRow("--record and --no-record")
            << QStringList{u"--no-record"_s, u"--record"_s, u"r.sqlite"_s} << 2 << QString()
            << u"zumpo: '--record' and '--no-record' cannot be used together"_s + TryHelp;
        QTest::newRow("--export-record and --no-record")
            << QStringList{u"--export-record"_s, u"out.csv"_s, u"--no-record"_s} << 2 << QString()
            << u"zumpo: '--export-record' needs a record; it cannot be used with '--no-record'"_s
                + TryHelp;
        QTest::newRow("help before a record option")
            << QStringList{u"--no-record"_s, u"--help"_s} << 0 << UsageLine << QString();
        QTest::newRow("a record option, the program starts")
            << QStringList{u"--record"_s, u"r.sqlite"_s, u"-style"_s, u"fusion"_s} << -1
            << QString() << QString();
    }

    void choosingTheRecord_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("recordFile");
        QTest::addColumn<QString>("exportFile");
        // The actions travel through the table as plain int, which Qt Test can store and print
        // without a registered type.
        const int start = int(CommandLineResult::Action::StartProgram);
        const int exportRecord = int(CommandLineResult::Action::ExportRecord);
        // Relative names are expected back as absolute paths: with the current folder /home/x,
        // "mine.sqlite" becomes "/home/x/mine.sqlite".
        const QString here = QDir::currentPath() + u'/';
        QTest::newRow("nothing: the default record")
            << QStringList() << start << defaultRecordPath() << QString();
        QTest::newRow("--record, relative") << QStringList{u"--record"_s, u"mine.sqlite"_s} << start
                                            << here + u"mine.sqlite"_s << QString();
        QTest::newRow("--record=, absolute") << QStringList{u"--record=/tmp/a b/mine.sqlite"_s}
                                             << start << u"/tmp/a b/mine.sqlite"_s << QString();
        // An empty recordFile means that no record is kept. It differs from giving no option at
        // all, which yields the default path.
        QTest::newRow("--no-record")
            << QStringList{u"--no-record"_s} << start << QString() << QString();
        QTest::newRow("--export-record of the default record")
            << QStringList{u"--export-record"_s, u"out.csv"_s} << exportRecord
            << defaultRecordPath() << here + u"out.csv"_s;
        QTest::newRow("--export-record of a named record")
            << QStringList{u"--export-record=/tmp/out.csv"_s, u"--record"_s, u"/tmp/r.sqlite"_s}
            << exportRecord << u"/tmp/r.sqlite"_s << u"/tmp/out.csv"_s;
    }

    void choosingTheRecord()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, recordFile);
        QFETCH(QString, exportFile);
        // The list begins with the program name, as QCoreApplication::arguments() has it, so the
        // options start at index 1.
        const CommandLineResult result = readCommandLine(QStringList{u"zumpo"_s} + arguments);
        QCOMPARE(int(result.action), action);
        QCOMPARE(result.recordFile, recordFile);
        QCOMPARE(result.exportFile, exportFile);
        QVERIFY(result.standardError.isEmpty());
    }

    void reading()
    {
        QFETCH(QStringList, arguments);
        const CommandLineResult result = readCommandLine(QStringList{u"zumpo"_s} + arguments);
        Outcome outcome;
        // Any other action leaves the status at -1, which is how a row says that the program goes
        // on instead of ending.
        if (result.action == CommandLineResult::Action::Exit)
            outcome.exitStatus = result.exitStatus;
        outcome.standardOutput = result.standardOutput;
        outcome.standardError = result.standardError;
        verifyOutcome(outcome);
    }

    // A small selection of the rows above, as each one starts a process. They show that the
    // program gives the parser's answers before it needs a window system.
    void programAnswersWithoutDisplay_data()
    {
        addOutcomeColumns();
        const QString versionLine = u"zumpo "_s + Version + u'\n';
        QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << UsageLine << QString();
        QTest::newRow("-h") << QStringList{u"-h"_s} << 0 << UsageLine << QString();
        QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << versionLine << QString();
        QTest::newRow("-v") << QStringList{u"-v"_s} << 0 << versionLine << QString();
        QTest::newRow("-style fusion --version") << QStringList{u"-style"_s, u"fusion"_s,
            u"--version"_s} << 0 << versionLine << QString();
        QTest::newRow("--foo") << QStringList{u"--foo"_s} << 2 << QString()
                               << u"zumpo: unknown option '--foo'"_s + TryHelp;
    }

    void programAnswersWithoutDisplay()
    {
        QFETCH(QStringList, arguments);
        QProcess program;
        program.setProcessEnvironment(withoutDisplay());
        program.start(QStringLiteral(ZUMPO_PROGRAM), arguments);
        QVERIFY2(program.waitForFinished(60000), "the program did not exit");
        // QProcess::exitStatus tells a normal end from a crash, while exitCode is the number the
        // program returned. The number means something only after a normal end, so this comes
        // first.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        Outcome outcome;
        outcome.exitStatus = program.exitCode();
        outcome.standardOutput = QString::fromUtf8(program.readAllStandardOutput());
        outcome.standardError = QString::fromUtf8(program.readAllStandardError());
        verifyOutcome(outcome);
    }

    void programStartsWithQtPlatformOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("-platform offscreen") << QStringList{u"-platform"_s, u"offscreen"_s};
        QTest::newRow("--platform offscreen -style fusion")
            << QStringList{u"--platform"_s, u"offscreen"_s, u"-style"_s, u"fusion"_s};
    }

    void programStartsWithQtPlatformOption()
    {
        QFETCH(QStringList, arguments);
        QProcess program;
        program.setProcessEnvironment(withoutDisplay());
        program.start(QStringLiteral(ZUMPO_PROGRAM), arguments);
        // Shows only that the process was launched; whether Qt accepted the options is seen in the
        // wait that follows.
        QVERIFY(program.waitForStarted(60000));
        // Without a display only the option can have given Qt its platform. A program that
        // refused the option, or found no platform, ends at start-up.
        QVERIFY2(!program.waitForFinished(3000), program.readAllStandardError().constData());
        // waitForFinished also returns false after an error or for a process that has already
        // ended, so the state is needed to prove that the program is still up.
        QCOMPARE(program.state(), QProcess::Running);
        // The exit code is not checked afterwards, because on Unix a process ended by this signal
        // can count as crashed.
        program.terminate();
        QVERIFY(program.waitForFinished(60000));
    }

    void programExportsTheRecord_data()
    {
        // The setup text is matched by its start and its end: "record, output there" makes a
        // record and also an existing CSV file. "nothing" matches no branch and leaves the folder
        // empty.
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("exitStatus");
        QTest::addColumn<QString>("output"); // %R the record, %O the CSV file
        QTest::addColumn<QString>("error");
        QTest::newRow("a record") << u"record"_s << 0 << u"2 answers written to %O\n"_s
                                  << QString();
        QTest::newRow("the CSV file exists")
            << u"record, output there"_s << 2 << QString()
            << u"zumpo: %O already exists; the export writes a new file only\n"_s;
        QTest::newRow("no record") << u"nothing"_s << 2 << QString()
                                   << u"zumpo: no readable record at %R: there is no such file\n"_s;
        QTest::newRow("an empty record")
            << u"empty"_s << 2 << QString()
            << u"zumpo: no readable record at %R: it is empty: nothing has been recorded in it\n"_s;
        QTest::newRow("a file that is not a record")
            << u"not a record"_s << 2 << QString()
            << u"zumpo: no readable record at %R: it is not a record of this program\n"_s;
        QTest::newRow("a CSV file that cannot be written")
            << u"record, no output folder"_s << 2 << QString()
            << u"zumpo: cannot write %O: No such file or directory\n"_s;
    }

    void programExportsTheRecord()
    {
        QFETCH(QString, setup);
        QFETCH(int, exitStatus);
        QFETCH(QString, output);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString record = dir.filePath(u"record.sqlite"_s);
        QString csv = dir.filePath(u"answers.csv"_s);
        if (setup.startsWith(u"record"_s)) {
            // The store lives only in this block, so it is destroyed before the program opens the
            // same file.
            RecordStore store(record);
            QVERIFY(store.open(RecordStore::Opening::CreateFile));
            store.runStarted(u"1"_s, u"1b"_s);
            // The typed text holds a comma and double quotes on purpose, to exercise the quoting
            // of the CSV.
            store.answerChecked({u"1"_s, u"1b"_s, {u"ház"_s, 0, 2}, u"házatok, \"!\""_s,
                VerdictKey::Rejected, {u"accents"_s}, {u"linking-vowel"_s}});
            store.answerChecked({u"1"_s, u"1b"_s, {u"ház"_s, 0, 2}, u"házatok"_s,
                VerdictKey::AcceptedAfterWrongTry, {}, {u"linking-vowel"_s}});
        } else if (setup == u"empty"_s) {
            QVERIFY(QFile(record).open(QIODevice::WriteOnly));
        } else if (setup == u"not a record"_s) {
            // The file object closes at the end of the block, which writes its buffered bytes out
            // before the program reads them.
            QFile file(record);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("time,exercise\r\n");
        }
        if (setup.endsWith(u"output there"_s)) {
            QFile file(csv);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("keep me");
        }
        // Only the path changes; the folder is not created, so opening the CSV must fail with the
        // system's own message.
        if (setup.endsWith(u"no output folder"_s))
            csv = dir.filePath(u"no such folder/answers.csv"_s);
        // Both facts are taken before the program runs, since afterwards they could no longer be
        // told from its effects.
        const QByteArray recordBefore = bytesOf(record);
        const bool csvThere = QFile::exists(csv);

        QProcess program;
        program.setProcessEnvironment(withoutDisplay());
        program.start(
            QStringLiteral(ZUMPO_PROGRAM), {u"--record"_s, record, u"--export-record"_s, csv});
        QVERIFY2(program.waitForFinished(60000), "the program did not exit");
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // Puts the row's real paths in place of the marks; the temporary folder is not known when
        // the table is built. Text without marks, including an empty one, comes back unchanged.
        const auto fill
            = [&](QString text) { return text.replace(u"%R"_s, record).replace(u"%O"_s, csv); };
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()), fill(error));
        QCOMPARE(QString::fromUtf8(program.readAllStandardOutput()), fill(output));
        QCOMPARE(program.exitCode(), exitStatus);

        QFile written(csv);
        if (exitStatus == 0) {
            QVERIFY(written.open(QIODevice::ReadOnly));
            // Splitting at the line feed leaves the carriage return on each line and an empty
            // fourth piece after the last one, hence the "\r" in the expected lines.
            const QList<QByteArray> lines = written.readAll().split('\n');
            QCOMPARE(lines.size(), 4); // three lines ending in CR LF
            QCOMPARE(lines.at(0),
                QByteArray("time,exercise,variant,item,person,typed,verdict,kinds,rules\r"));
            // Only the end is compared because the line begins with the time of the answer. The
            // typed text házatok, "!" is wrapped in quotes with its own quotes doubled, giving
            // "házatok, ""!""".
            QVERIFY2(lines.at(1).endsWith(
                         u",1,1b,ház,2,\"házatok, \"\"!\"\"\",rejected,accents,linking-vowel\r"_s
                             .toUtf8()),
                lines.at(1).constData());
            // This answer has no kinds, which leaves an empty field between two commas.
            QVERIFY2(
                lines.at(2).endsWith(
                    u",1,1b,ház,2,házatok,accepted-after-wrong-try,,linking-vowel\r"_s.toUtf8()),
                lines.at(2).constData());
        } else if (csvThere) {
            QVERIFY(written.open(QIODevice::ReadOnly));
            QCOMPARE(written.readAll(), QByteArray("keep me"));
        } else {
            // A failed export must not leave an empty or half-written CSV behind.
            QVERIFY(!written.exists());
        }
        // The export never makes a record, and leaves one it cannot read as it was.
        QCOMPARE(QFile::exists(record), setup != u"nothing"_s);
        if (setup == u"not a record"_s)
            QCOMPARE(bytesOf(record), recordBefore);
    }

    // Without --record the export reads the default record; where there is none it makes no
    // folder for it either.
    void programExportsTheDefaultRecord()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString csv = dir.filePath(u"answers.csv"_s);
        // A data folder of its own, here and for the program: the world's is used by the
        // programs the other tests start.
        const QString data = dir.filePath(u"data"_s);
        // Set in this process so that defaultRecordPath() points into the temporary folder; the
        // program gets the same value through its own environment below.
        qputenv("XDG_DATA_HOME", QFile::encodeName(data));
        const QString folder = QFileInfo(defaultRecordPath()).absolutePath();
        // The folder name "zumpo" comes from the application name set in initTestCase.
        QCOMPARE(folder, data + u"/zumpo"_s);
        QProcess program;
        QProcessEnvironment environment = withoutDisplay();
        environment.insert(u"XDG_DATA_HOME"_s, data);
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(ZUMPO_PROGRAM), {u"--export-record"_s, csv});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(program.readAllStandardError()),
            u"zumpo: no readable record at "_s + defaultRecordPath()
                + u": there is no such file\n"_s);
        QVERIFY(!QFileInfo::exists(folder));
        QVERIFY(!QFileInfo::exists(csv));

        {
            // The block ends the store's life before the program's second run reads the file.
            RecordStore store(defaultRecordPath());
            // The folder has to be made as well, since the first run was just shown not to create
            // it.
            QVERIFY(store.open(RecordStore::Opening::CreateFolderAndFile));
            store.answerChecked({u"4"_s, u"4"_s, {u"Budapesten"_s, 1, 0}, u"Budapesten"_s,
                VerdictKey::Accepted, {}, {}});
        }
        // The same QProcess can be started again because its first run has finished, and it keeps
        // the environment set above.
        program.start(QStringLiteral(ZUMPO_PROGRAM), {u"--export-record"_s, csv});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        QFile written(csv);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The item {Budapesten, 1, 0} is written as "1: Budapesten" with an empty person field,
        // whereas {ház, 0, 2} in the test above gives "ház" and person 2.
        QVERIFY(written.readAll().contains(",4,4,1: Budapesten,,Budapesten,accepted,,\r\n"));
        qunsetenv("XDG_DATA_HOME");
    }
};

// Creates a QCoreApplication rather than a GUI application, so the test itself needs no display
// either.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
