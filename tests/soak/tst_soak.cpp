// The random learner: seeded runs through the real windows, every invariant checked after
// each key press and click, at two paces.
//
// randomLearner waits for every delayed click and answers every box at once.
// ZUMPO_SOAK_ACTIONS sets the number of actions over all seeds (default 9000), and
// ZUMPO_SOAK_SEEDS a comma-separated list of seeds (default 1 to 6); the actions are shared
// out evenly among the seeds. A failure prints its seed, its action count and the actions;
// ZUMPO_SOAK_SEEDS=<seed> ZUMPO_SOAK_ACTIONS=<count> replays it. Each seed's actions are
// also written, as they are played, to soak-seed-<seed>.log in the working directory.
//
// realTimeLearner plays at a fast learner's speed, with the real timers and real message
// boxes that it reads and closes. ZUMPO_SOAK_REALTIME_SECONDS sets its length over all seeds
// (default 30) and ZUMPO_SOAK_REALTIME_SEEDS its seeds (default 1 and 2), which share the
// time. The seed chooses the actions, but timing makes each run its own, so a failure is
// replayed by running its seed again, as long as it takes; its actions are written to
// soak-realtime-seed-<seed>.log. CTest runs the two paces as tst_soak and tst_soak_realtime
// and stops a test after ten minutes; for a longer run call the test itself, e.g.
// QT_QPA_PLATFORM=offscreen ZUMPO_SOAK_REALTIME_SECONDS=3600
// build/asan/tests/soak/tst_soak realTimeLearner.

#include "learner_driver.h"

#include <QDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using zumpo::soak::LearnerDriver;

namespace
{

constexpr int DefaultActions = 9000;
constexpr int DefaultRealTimeSeconds = 30;

QList<quint64> seeds(const char *variable, const QList<quint64> &byDefault)
{
    const QString listed = qEnvironmentVariable(variable);
    QList<quint64> found;
    for (const QString &part : listed.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const quint64 seed = part.trimmed().toULongLong(&ok);
        if (ok)
            found.append(seed);
    }
    return found.isEmpty() ? byDefault : found;
}

int totalActions()
{
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("ZUMPO_SOAK_ACTIONS", &ok);
    return ok && actions > 0 ? actions : DefaultActions;
}

QString logPath(quint64 seed, const QString &pace = u"soak"_s)
{
    return QDir::current().filePath(u"%1-seed-%2.log"_s.arg(pace).arg(seed));
}

int realTimeMilliseconds()
{
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("ZUMPO_SOAK_REALTIME_SECONDS", &ok);
    return 1000 * (ok && seconds > 0 ? seconds : DefaultRealTimeSeconds);
}

void printActions(const QStringList &played, const QString &log)
{
    const qsizetype from = played.size() > 2000 ? played.size() - 300 : 0;
    if (from > 0)
        qInfo("... the first %lld actions are in %s", qlonglong(from), qPrintable(log));
    for (qsizetype i = from; i < played.size(); ++i)
        qInfo("%s", qPrintable(played.at(i)));
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

public:
    // A crash of the program under test can leave the heap locked; Qt Test's stack dump,
    // which forks a debugger, would then hang until the time-out instead of failing.
    static void initMain()
    {
        if (!qEnvironmentVariableIsSet("QTEST_DISABLE_STACK_DUMP"))
            qputenv("QTEST_DISABLE_STACK_DUMP", "1");
        // Qt Test stops a test function, all its rows together, after five minutes; a long
        // run at the real-time pace is given its length and two minutes more.
        const qint64 needed = qint64(realTimeMilliseconds()) + 120'000;
        if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT") && needed > 300'000)
            qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(needed));
    }

private Q_SLOTS:
    void sameSeedPlaysTheSameRun();
    void randomLearner_data();
    void randomLearner();
    void realTimeLearner_data();
    void realTimeLearner();
};

void TestSoak::sameSeedPlaysTheSameRun()
{
    QStringList first;
    {
        LearnerDriver driver(11, logPath(11));
        QCOMPARE(driver.run(150), QString());
        first = driver.actions();
    }
    QStringList again;
    {
        LearnerDriver driver(11, logPath(11));
        QCOMPARE(driver.run(150), QString());
        again = driver.actions();
    }
    QStringList other;
    {
        LearnerDriver driver(12, logPath(12));
        QCOMPARE(driver.run(150), QString());
        other = driver.actions();
    }
    QCOMPARE(first.size(), 150);
    QCOMPARE(again, first);
    QVERIFY(other != first);
}

void TestSoak::randomLearner_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("actions");
    const QList<quint64> all = seeds("ZUMPO_SOAK_SEEDS", {1, 2, 3, 4, 5, 6});
    const int total = totalActions();
    for (qsizetype i = 0; i < all.size(); ++i) {
        // The first seeds take the remainder, so that the counts add up to the total.
        const int share = int(total / all.size() + (i < total % all.size() ? 1 : 0));
        QTest::addRow("seed %llu", all.at(i)) << all.at(i) << share;
    }
}

void TestSoak::randomLearner()
{
    QFETCH(quint64, seed);
    QFETCH(int, actions);
    const QString log = logPath(seed);
    qInfo("seed %llu: %d actions, logged to %s", seed, actions, qPrintable(log));
    LearnerDriver driver(seed, log);
    const QString failure = driver.run(actions);
    qInfo("seed %llu: %s", seed, qPrintable(driver.tally().summary()));
    if (!failure.isEmpty()) {
        const QStringList &played = driver.actions();
        printActions(played, log);
        QFAIL(qPrintable(u"seed %1, action %2: %3\n   replay: ZUMPO_SOAK_SEEDS=%1 "
                         u"ZUMPO_SOAK_ACTIONS=%2 tst_soak randomLearner"_s.arg(seed)
                             .arg(played.size())
                             .arg(failure)));
    }
    QCOMPARE(driver.tally().actions, actions);
    // A learner who never got an answer accepted would have proved little.
    if (actions >= 500) {
        const auto &t = driver.tally();
        QVERIFY2(t.drillAccepted + t.missingAccepted + t.gapsAccepted > 0, qPrintable(t.summary()));
    }
}

void TestSoak::realTimeLearner_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("milliseconds");
    const QList<quint64> all = seeds("ZUMPO_SOAK_REALTIME_SEEDS", {1, 2});
    const int total = realTimeMilliseconds();
    for (const quint64 seed : all)
        QTest::addRow("seed %llu", seed) << seed << int(total / all.size());
}

void TestSoak::realTimeLearner()
{
    QFETCH(quint64, seed);
    QFETCH(int, milliseconds);
    const QString log = logPath(seed, u"soak-realtime"_s);
    qInfo(
        "seed %llu: %d ms at a real-time pace, logged to %s", seed, milliseconds, qPrintable(log));
    LearnerDriver driver(seed, log, zumpo::soak::Pace::RealTime);
    const QString failure = driver.runFor(std::chrono::milliseconds(milliseconds));
    const auto &t = driver.tally();
    qInfo("seed %llu: %s", seed, qPrintable(t.summary()));
    if (!failure.isEmpty()) {
        printActions(driver.actions(), log);
        QFAIL(qPrintable(u"seed %1, action %2: %3\n   run again: ZUMPO_SOAK_REALTIME_SEEDS=%1 "
                         u"tst_soak realTimeLearner"_s.arg(seed)
                             .arg(driver.actions().size())
                             .arg(failure)));
    }
    // Real boxes came up and the learner closed them.
    if (milliseconds >= 5000)
        QVERIFY2(t.boxesClosed > 0, qPrintable(t.summary()));
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
