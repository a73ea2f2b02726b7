// The record across processes, each a child that links the real store (record_writer):
// killed at random moments, two recording into one file at once, a run held open by a live
// program, and a folder that its user cannot write.

#include "core/learner_record.h"
#include "record/record_store.h"
#include "record_file_probe.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::test;

namespace
{

const QString Writer = QStringLiteral(ZUMPO_RECORD_WRITER);
constexpr int Patience = 120000; // ms a child may take under the sanitizers on a busy machine
constexpr uid_t Nobody = 65534;

// The answers a child said it had committed.
QStringList committed(const QByteArray &output)
{
    QStringList typed;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("committed "))
            typed.append(QString::fromUtf8(line.mid(10)));
    }
    return typed;
}

QSet<QString> typedInFile(const QString &path)
{
    QSet<QString> typed;
    for (const QStringList &row : queryRows(path, u"SELECT typed FROM answers"_s))
        typed.insert(row.value(0));
    return typed;
}

QString missingFrom(const QSet<QString> &inFile, const QStringList &printed)
{
    for (const QString &typed : printed) {
        if (!inFile.contains(typed))
            return typed;
    }
    return {};
}

mode_t fileMode(const QString &path)
{
    struct stat info {
    };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

bool changeOwner(const QString &path, uid_t user)
{
    return ::chown(QFile::encodeName(path).constData(), user, user) == 0;
}

void makeRecord(const QString &path)
{
    RecordStore store(path);
    QVERIFY(store.open(RecordStore::Opening::CreateFile));
    store.runStarted(u"1"_s, u"1a"_s);
    store.answerChecked(
        {u"1"_s, u"1a"_s, {u"ház"_s, 0, 1}, u"házunk"_s, VerdictKey::Accepted, {}, {}});
    store.runCompleted();
}

} // namespace

class TestRecordProcesses : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Killed at any moment, the child loses no answer it said was committed, and the file
    // stays whole; the run it left open is abandoned when the next one starts.
    void killedAtRandomMoments()
    {
        const QString path = m_dir.filePath(u"killed.sqlite"_s);
        const quint32 seed = QRandomGenerator::global()->generate();
        qInfo("seed %u", seed);
        QRandomGenerator random(seed);
        QStringList printed;
        int roundsWithAnswers = 0;
        for (int round = 0; round < 20; ++round) {
            QProcess child;
            child.start(Writer, {u"write"_s, path, u"0"_s, u"round%1"_s.arg(round)});
            QVERIFY2(child.waitForStarted(Patience), qPrintable(child.errorString()));
            // Even rounds from the child's start, so that some kills meet the opening; odd
            // rounds once it has committed its first answer.
            if (round % 2 == 1) {
                while (!child.canReadLine() && child.state() == QProcess::Running)
                    child.waitForReadyRead(Patience);
            }
            QThread::usleep(random.bounded(300000));
            QCOMPARE(child.state(), QProcess::Running);
            ::kill(pid_t(child.processId()), SIGKILL);
            QVERIFY(child.waitForFinished(Patience));
            QCOMPARE(child.exitStatus(), QProcess::CrashExit);
            const QByteArray output = child.readAllStandardOutput();
            QVERIFY2(!output.contains("fault:"), output.constData());
            const QStringList answers = committed(output);
            roundsWithAnswers += answers.isEmpty() ? 0 : 1;
            printed += answers;

            if (!QFile::exists(path)) {
                // Killed before it had made the file, so before it could commit anything.
                QVERIFY2(printed.isEmpty(), "answers were committed, yet there is no file");
                continue;
            }
            QCOMPARE(integrityCheck(path), u"ok"_s);
            const QString missing = missingFrom(typedInFile(path), printed);
            QVERIFY2(missing.isEmpty(), qPrintable(u"lost: "_s + missing));
            // Every run but the one the child just left is closed.
            const QList<QStringList> open
                = queryRows(path, u"SELECT count(*) FROM runs WHERE outcome IS NULL"_s);
            QVERIFY(open.value(0).value(0).toInt() <= 1);
        }
        QVERIFY2(roundsWithAnswers >= 10, "the children were killed before they recorded");
        qInfo("%lld answers committed in %d rounds", printed.size(), roundsWithAnswers);

        RecordStore next(path);
        QVERIFY(next.open(RecordStore::Opening::CreateFile));
        QCOMPARE(queryRows(path, u"SELECT count(*) FROM runs WHERE outcome IS NULL"_s),
            QList<QStringList>{{u"0"_s}});
    }

    void twoProgramsRecordAtOnce()
    {
        const QString path = m_dir.filePath(u"two.sqlite"_s);
        makeRecord(path);
        constexpr int count = 300;
        QProcess first;
        QProcess second;
        // Both open the record first, then write as fast as they can on one signal: each
        // waits for the other's commits, and neither gives up.
        first.start(Writer, {u"write"_s, path, QString::number(count), u"A"_s, u"wait"_s});
        second.start(Writer, {u"write"_s, path, QString::number(count), u"B"_s, u"wait"_s});
        for (QProcess *child : {&first, &second}) {
            QVERIFY(child->waitForStarted(Patience));
            while (!child->canReadLine() && child->state() == QProcess::Running)
                child->waitForReadyRead(Patience);
            QCOMPARE(child->readLine(), QByteArray("opened\n"));
        }
        first.write("go\n");
        second.write("go\n");
        QVERIFY(first.waitForBytesWritten(Patience));
        QVERIFY(second.waitForBytesWritten(Patience));
        QVERIFY(first.waitForFinished(Patience));
        QVERIFY(second.waitForFinished(Patience));
        const QByteArray firstOutput = first.readAllStandardOutput();
        const QByteArray secondOutput = second.readAllStandardOutput();
        QCOMPARE(first.exitCode(), 0);
        QCOMPARE(second.exitCode(), 0);
        const QStringList printed = committed(firstOutput) + committed(secondOutput);
        QCOMPARE(printed.size(), 2 * count);
        QCOMPARE(integrityCheck(path), u"ok"_s);
        const QSet<QString> inFile = typedInFile(path);
        QVERIFY2(missingFrom(inFile, printed).isEmpty(), qPrintable(missingFrom(inFile, printed)));
        QCOMPARE(inFile.size(), 2 * count + 1);
        QCOMPARE(queryRows(path, u"SELECT outcome, count(*) FROM runs GROUP BY outcome"_s),
            (QList<QStringList>{{u"completed"_s, QString::number(2 * count / 10 + 1)}}));
    }

    // A second program does not abandon the run of one that is still running; once that one
    // has been killed, the next start does.
    void aLiveProgramKeepsItsRun()
    {
        const QString path = m_dir.filePath(u"held.sqlite"_s);
        QProcess holder;
        holder.start(Writer, {u"hold"_s, path, u"held"_s});
        QVERIFY(holder.waitForStarted(Patience));
        while (!holder.canReadLine() && holder.state() == QProcess::Running)
            holder.waitForReadyRead(Patience);
        QCOMPARE(holder.readLine(), QByteArray("holding\n"));

        {
            RecordStore second(path);
            QVERIFY(second.open(RecordStore::Opening::CreateFile));
            QCOMPARE(queryRows(path, u"SELECT count(*) FROM runs WHERE outcome IS NULL"_s),
                QList<QStringList>{{u"1"_s}});
        }
        ::kill(pid_t(holder.processId()), SIGKILL);
        QVERIFY(holder.waitForFinished(Patience));
        RecordStore third(path);
        QVERIFY(third.open(RecordStore::Opening::CreateFile));
        QCOMPARE(
            queryRows(path, u"SELECT outcome FROM runs"_s), QList<QStringList>{{u"abandoned"_s}});
        QCOMPARE(typedInFile(path), QSet<QString>{u"held"_s});
    }

    // Root writes into any folder, so as root the child runs as an unprivileged user, from
    // copies in a folder that user can reach.
    void aFolderThatCannotBeWritten_data()
    {
        QTest::addColumn<bool>("recordThere");
        QTest::newRow("a record in it") << true;
        QTest::newRow("no record yet") << false;
    }

    void aFolderThatCannotBeWritten()
    {
        QFETCH(bool, recordThere);
        QTemporaryDir base;
        QVERIFY(base.isValid());
        const bool asRoot = ::geteuid() == 0;
        QVERIFY(QFile::setPermissions(base.path(),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        const QString writer = base.filePath(u"record_writer"_s);
        QVERIFY(QFile::copy(Writer, writer));
        const QString folder = base.filePath(u"locked"_s);
        QVERIFY(QDir().mkdir(folder));
        const QString path = folder + u"/record.sqlite"_s;
        if (recordThere) {
            makeRecord(path);
            QVERIFY(!asRoot || changeOwner(path, Nobody));
        }
        QVERIFY(!asRoot || changeOwner(folder, Nobody));
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const QByteArray before = fileBytes(path);
        const mode_t modeBefore = fileMode(path);

        QProcess child;
        QStringList command{writer, u"open"_s, path};
        if (asRoot) {
            command = QStringList{u"--reuid=%1"_s.arg(Nobody), u"--regid=%1"_s.arg(Nobody),
                          u"--clear-groups"_s}
                + command;
            child.start(u"setpriv"_s, command);
        } else {
            child.start(command.takeFirst(), command);
        }
        QVERIFY(child.waitForFinished(Patience));
        const QByteArray output = child.readAllStandardOutput();
        QCOMPARE(output, QByteArray("fault: its folder cannot be written\n"));
        QCOMPARE(child.exitCode(), 3);

        QVERIFY(
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QCOMPARE(fileBytes(path), before);
        QCOMPARE(fileMode(path), modeBefore);
        QCOMPARE(QFile::exists(path), recordThere);
        QCOMPARE(sideFiles(path), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestRecordProcesses)
#include "tst_record_processes.moc"
