/*
 * Pins the fixed values that belong to each destination and each verdict. A destination leads to
 * an exercise, a numeric code, a person and a variant key, and the exercise leads to a key of its
 * own. Several destinations share an exercise or a code, so only the variant key tells all the
 * rows apart. A verdict leads to its key and to whether it counts as accepted.
 */
#include "core/destination.h"
#include "core/verdict.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

// These make the enums usable as column types in the tables. The macro specialises a Qt template,
// so it stands outside any namespace and takes the qualified name.
Q_DECLARE_METATYPE(zumpo::Destination)
Q_DECLARE_METATYPE(zumpo::Exercise)
Q_DECLARE_METATYPE(zumpo::Verdict)

class TestDestination : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void destinations_data();
    void destinations();
    void verdictKeys_data();
    void verdictKeys();
};

void TestDestination::destinations_data()
{
    QTest::addColumn<Destination>("destination");
    QTest::addColumn<Exercise>("exercise");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("person");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("exerciseName");
    QTest::newRow("1a") << Destination::Exercise1a << Exercise::PossessiveDrill << 1 << 1 << u"1a"_s
                        << u"1"_s;
    QTest::newRow("1b") << Destination::Exercise1b << Exercise::PossessiveDrill << 2 << 2 << u"1b"_s
                        << u"1"_s;
    QTest::newRow("1c") << Destination::Exercise1c << Exercise::PossessiveDrill << 3 << 3 << u"1c"_s
                        << u"1"_s;
    // Person 0 means that no single person is fixed: 1a, 1b and 1c give 1, 2 and 3, while the
    // combined variant and the other exercises give 0.
    QTest::newRow("1a-c") << Destination::Exercise1ac << Exercise::PossessiveDrill << 4 << 0
                          << u"1a-c"_s << u"1"_s;
    QTest::newRow("2") << Destination::Exercise2 << Exercise::MissingWord << 5 << 0 << u"2"_s
                       << u"2"_s;
    // The menu's row "&3" opens the sentence window under exercise 4's code.
    QTest::newRow("3") << Destination::Exercise3 << Exercise::MissingWord << 7 << 0 << u"3"_s
                       << u"2"_s;
    // Code 7 is also the code of row "3", but the exercise differs: GapText here, MissingWord
    // there. The code alone therefore can't be turned back into a destination.
    QTest::newRow("4") << Destination::Exercise4 << Exercise::GapText << 7 << 0 << u"4"_s << u"4"_s;
}

void TestDestination::destinations()
{
    QFETCH(Destination, destination);
    QFETCH(Exercise, exercise);
    QFETCH(int, code);
    QFETCH(int, person);
    QFETCH(QString, variant);
    QFETCH(QString, exerciseName);
    QCOMPARE(exerciseOf(destination), exercise);
    QCOMPARE(exerciseCode(destination), code);
    QCOMPARE(fixedPerson(destination), person);
    QCOMPARE(variantKey(destination), variant);
    // The key is asked for the row's own exercise, which the first comparison has already matched
    // with exerciseOf. A failing QCOMPARE leaves the slot, so this line is reached only when they
    // agree.
    QCOMPARE(exerciseKey(exercise), exerciseName);
}

// The record keeps these keys: they never change.
void TestDestination::verdictKeys_data()
{
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("not checked") << Verdict::NotChecked << u"not-checked"_s << false;
    QTest::newRow("rejected") << Verdict::Rejected << u"rejected"_s << false;
    QTest::newRow("accepted") << Verdict::Accepted << u"accepted"_s << true;
    // A wrong try before the right answer changes the key but not the acceptance: isAccepted is
    // true for both accepted verdicts.
    QTest::newRow("accepted after a wrong try")
        << Verdict::AcceptedAfterWrongTry << u"accepted-after-wrong-try"_s << true;
}

void TestDestination::verdictKeys()
{
    QFETCH(Verdict, verdict);
    QFETCH(QString, key);
    QFETCH(bool, accepted);
    QCOMPARE(verdictKey(verdict), key);
    QCOMPARE(isAccepted(verdict), accepted);
}

QTEST_GUILESS_MAIN(TestDestination)
#include "tst_destination.moc"
