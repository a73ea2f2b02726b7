// The command line: help and version without a display, errors for what the program does not
// know, and Qt's own options passed on. Read in-process, and then by the built program itself.

#include "core/command_line.h"

#include <QProcess>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

const QString Version = QStringLiteral(ZUMPO_PROJECT_VERSION);
const QString UsageLine = u"Usage: zumpo [options]\n"_s;
const QString TryHelp = u"\nTry 'zumpo --help' for more information.\n"_s;

// What comes out of one run: by the parser, or by the program.
struct Outcome {
    int exitStatus = -1; // -1: the program starts
    QString standardOutput;
    QString standardError;
};

void addOutcomeColumns()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("outputStart");
    QTest::addColumn<QString>("error");
}

void verifyOutcome(const Outcome &outcome)
{
    QFETCH(int, exitStatus);
    QFETCH(QString, outputStart);
    QFETCH(QString, error);
    QCOMPARE(outcome.exitStatus, exitStatus);
    QVERIFY2(outcome.standardOutput.startsWith(outputStart), qPrintable(outcome.standardOutput));
    QCOMPARE(outcome.standardOutput.isEmpty(), outputStart.isEmpty());
    QCOMPARE(outcome.standardError, error);
    if (outputStart == UsageLine) {
        QVERIFY(outcome.standardOutput.contains(u"-h, --help"_s));
        QVERIFY(outcome.standardOutput.contains(u"-v, --version"_s));
    }
}

// The program with no display of any kind: a window system is not there to be asked.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s})
        environment.remove(name);
    return environment;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        QTest::newRow("help before version")
            << QStringList{u"-v"_s, u"-h"_s} << 0 << UsageLine << QString();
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
        for (const QStringList &option : qtOptions) {
            QTest::addRow("Qt: %s", qPrintable(option.join(u' ')))
                << option << -1 << QString() << QString();
        }

        QTest::newRow("unknown long option") << QStringList{u"--foo"_s} << 2 << QString()
                                             << u"zumpo: unknown option '--foo'"_s + TryHelp;
        QTest::newRow("unknown option with a value") << QStringList{
            u"--foo=3"_s} << 2 << QString() << u"zumpo: unknown option '--foo'"_s + TryHelp;
        QTest::newRow("unknown single-dash option")
            << QStringList{u"-x"_s} << 2 << QString() << u"zumpo: unknown option '-x'"_s + TryHelp;
        QTest::newRow("short options do not combine") << QStringList{u"-hv"_s} << 2 << QString()
                                                      << u"zumpo: unknown option '-hv'"_s + TryHelp;
        QTest::newRow("unknown beats help") << QStringList{u"--help"_s,
            u"--foo"_s} << 2 << QString() << u"zumpo: unknown option '--foo'"_s + TryHelp;
        QTest::newRow("Qt option without its value") << QStringList{
            u"-style"_s} << 2 << QString() << u"zumpo: missing value after '-style'"_s + TryHelp;
        QTest::newRow("value for a flag") << QStringList{u"--help=yes"_s} << 2 << QString()
                                          << u"zumpo: unexpected value after '--help'"_s + TryHelp;
        QTest::newRow("an argument") << QStringList{u"lesson.txt"_s} << 2 << QString()
                                     << u"zumpo: unexpected argument 'lesson.txt'"_s + TryHelp;
    }

    void reading()
    {
        QFETCH(QStringList, arguments);
        const CommandLineResult result = readCommandLine(QStringList{u"zumpo"_s} + arguments);
        Outcome outcome;
        if (result.action == CommandLineResult::Action::Exit)
            outcome.exitStatus = result.exitStatus;
        outcome.standardOutput = result.standardOutput;
        outcome.standardError = result.standardError;
        verifyOutcome(outcome);
    }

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
        QVERIFY(program.waitForStarted(60000));
        // Without a display only the option can have given Qt its platform. A program that
        // refused the option, or found no platform, ends at start-up.
        QVERIFY2(!program.waitForFinished(3000), program.readAllStandardError().constData());
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(60000));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_command_line.moc"
