// The random learner: seeded runs through the real windows, every invariant checked after
// each key press and click.
//
// ZUMPO_SOAK_ACTIONS sets the number of actions over all seeds (default 9000), and
// ZUMPO_SOAK_SEEDS a comma-separated list of seeds (default 1 to 6); the actions are shared
// out evenly among the seeds. A failure prints its seed, its action count and the actions;
// ZUMPO_SOAK_SEEDS=<seed> ZUMPO_SOAK_ACTIONS=<count> replays it. Each seed's actions are
// also written, as they are played, to soak-seed-<seed>.log in the working directory.

#include "learner_driver.h"

#include <QDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;
using zumpo::soak::LearnerDriver;

namespace
{

constexpr int DefaultActions = 9000;

QList<quint64> seeds()
{
    const QString listed = qEnvironmentVariable("ZUMPO_SOAK_SEEDS");
    QList<quint64> found;
    for (const QString &part : listed.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const quint64 seed = part.trimmed().toULongLong(&ok);
        if (ok)
            found.append(seed);
    }
    if (found.isEmpty())
        found = {1, 2, 3, 4, 5, 6};
    return found;
}

int totalActions()
{
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("ZUMPO_SOAK_ACTIONS", &ok);
    return ok && actions > 0 ? actions : DefaultActions;
}

QString logPath(quint64 seed)
{
    return QDir::current().filePath(u"soak-seed-%1.log"_s.arg(seed));
}

} // namespace

class TestSoak : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameSeedPlaysTheSameRun();
    void randomLearner_data();
    void randomLearner();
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
    const QList<quint64> all = seeds();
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
        const qsizetype from = played.size() > 2000 ? played.size() - 300 : 0;
        if (from > 0)
            qInfo("... the first %lld actions are in %s", qlonglong(from), qPrintable(log));
        for (qsizetype i = from; i < played.size(); ++i)
            qInfo("%s", qPrintable(played.at(i)));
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

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
