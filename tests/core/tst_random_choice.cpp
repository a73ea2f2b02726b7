/*
 * Checks the random choices in three layers. choiceFor turns a number r from 0 up to but not
 * including 1 into a whole number from low to high, so it can be tested without chance.
 * randomChoice and randomUndone make real draws, so they are seeded first and tested by the range
 * they keep or by cases with one possible result.
 */
#include "core/random_choice.h"

#include <QSet>
#include <QTest>

#include <cmath>

using namespace zumpo;

class TestRandomChoice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formula_data();
    void formula();
    void drawsStayInTheirRange();
    void undoneDraws_data();
    void undoneDraws();
};

void TestRandomChoice::formula_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");
    QTest::addColumn<int>("value");
    // The largest double below 1, the hardest case for the upper end: a result rounded up would
    // fall one past high.
    const double belowOne = std::nextafter(1.0, 0.0);
    QTest::newRow("r 0: low") << 0.0 << 0 << 47 << 0;
    QTest::newRow("r just below 1: high") << belowOne << 0 << 47 << 47;
    QTest::newRow("halfway of 48 rows") << 0.5 << 0 << 47 << 24;
    QTest::newRow("just under a step") << 23.999 / 48 << 0 << 47 << 23;
    QTest::newRow("a step exactly") << 0.25 << 0 << 47 << 12;
    // The values fit low + floor(r * (high - low + 1)). Here that is 1 + floor(1/3 * 3) = 2, and
    // in the next row 1 + floor(0.9999) = 1.
    QTest::newRow("persons: a third") << 1.0 / 3 << 1 << 3 << 2;
    QTest::newRow("persons: just under a third") << 0.3333 << 1 << 3 << 1;
    QTest::newRow("persons: r just below 1") << belowOne << 1 << 3 << 3;
    QTest::newRow("extended set") << 0.999 << 0 << 218 << 218;
    QTest::newRow("one number") << 0.75 << 5 << 5 << 5;
    // Both ends belong to the range, so 16 to 32 is 17 numbers: 16 + floor(8.5) = 24.
    QTest::newRow("a range not from 0") << 0.5 << 16 << 32 << 24;
}

void TestRandomChoice::formula()
{
    QFETCH(double, r);
    QFETCH(int, low);
    QFETCH(int, high);
    QFETCH(int, value);
    QCOMPARE(choiceFor(r, low, high), value);
}

void TestRandomChoice::drawsStayInTheirRange()
{
    seedRandom(20261226);
    QSet<int> seen;
    // The number of draws is large enough that each of the three values is practically certain to
    // turn up, as the comparison after the loop needs.
    for (int i = 0; i < 3000; ++i) {
        const int value = randomChoice(1, 3);
        QVERIFY(value >= 1 && value <= 3);
        seen.insert(value);
    }
    QCOMPARE(seen, (QSet<int>{1, 2, 3}));
}

void TestRandomChoice::undoneDraws_data()
{
    QTest::addColumn<QList<int>>("done");
    QTest::addColumn<int>("expected"); // -1: none left
    QTest::newRow("one left") << QList<int>{0, 1, 2, 4} << 3;
    QTest::newRow("the last one left") << QList<int>{0, 1, 2, 3} << 4;
    QTest::newRow("none left") << QList<int>{0, 1, 2, 3, 4} << -1;
}

void TestRandomChoice::undoneDraws()
{
    QFETCH(QList<int>, done);
    QFETCH(int, expected);
    seedRandom(7);
    // The callback answers true for a number that is already done, and such numbers must not be
    // drawn. At most one of 0 to 4 is left in each row, so the result doesn't depend on the seed.
    const std::optional<int> drawn
        = randomUndone(0, 4, [&done](int i) { return done.contains(i); });
    // The range starts at 0, so -1 can't be a drawn number and can stand for an empty result.
    QCOMPARE(drawn.value_or(-1), expected);
}

QTEST_GUILESS_MAIN(TestRandomChoice)
#include "tst_random_choice.moc"
