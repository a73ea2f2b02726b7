#include "core/destination.h"
#include "core/random_choice.h"
#include "exercises/possessive_drill/drill_run.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QSet>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

using Kind = DrillRun::AnswerOutcome::Kind;
using Advance = DrillRun::Advance;

const QString MsgTitle = u"Hungarian, lesson 11"_s;

// The values that outlive the window, and the engine of one opening over them.
struct Drill {
    DrillState state;
    DrillRun run{state};
};

int rowsLeft(const DrillState &state, int rowCount)
{
    int left = 0;
    for (int row = 0; row < rowCount; ++row)
        left += state.nounTable.isRowEmpty(row) ? 0 : 1;
    return left;
}

// "%1" stands for the expected form, "%U" for it with a capital first letter.
QString answerFrom(const QString &pattern, const QString &form)
{
    QString capitalised = form;
    if (!capitalised.isEmpty())
        capitalised[0] = capitalised[0].toUpper();
    QString answer = pattern;
    answer.replace(u"%U"_s, capitalised);
    answer.replace(u"%1"_s, form);
    return answer;
}

// Leaves only the row on show in the set, the others mastered, as at the end of a run.
void leaveOnlyTheItemOnShow(DrillState &state)
{
    for (int row = 0; row < state.itemTotal; ++row) {
        if (row != state.itemRow)
            state.nounTable.emptyRow(row);
    }
    state.correctCount = state.itemTotal - 1;
}

} // namespace

class TestDrillRun : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();

    void wholeRun_data();
    void wholeRun();
    void wrongTryIsStarredAndTheItemAskedAgain_data();
    void wrongTryIsStarredAndTheItemAskedAgain();
    void resetsAndReopening_data();
    void resetsAndReopening();
    void nothingIsCheckedOutsideARun_data();
    void nothingIsCheckedOutsideARun();
};

void TestDrillRun::init()
{
    seedRandom(20261222);
}

void TestDrillRun::wholeRun_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QString>("tag");
    QTest::newRow("1a, core set") << ExerciseCode::Drill1a << false << u": 1a."_s;
    QTest::newRow("1b, core set") << ExerciseCode::Drill1b << false << u": 1b."_s;
    QTest::newRow("1c, core set") << ExerciseCode::Drill1c << false << u": 1c."_s;
    QTest::newRow("1a-c, core set") << ExerciseCode::Drill1ac << false << u": 1a-c."_s;
    QTest::newRow("1b, extended set") << ExerciseCode::Drill1b << true << u": 1b."_s;
    QTest::newRow("1a-c, extended set") << ExerciseCode::Drill1ac << true << u": 1a-c."_s;
}

void TestDrillRun::wholeRun()
{
    QFETCH(int, code);
    QFETCH(bool, extended);
    QFETCH(QString, tag);
    const int total = extended ? NounRowCount : CoreRowCount;
    const bool mixed = code == ExerciseCode::Drill1ac;

    Drill drill;
    drill.run.load(MsgTitle);
    if (extended)
        drill.run.switchToExtendedSet();
    QCOMPARE(drill.run.start(code, MsgTitle), Advance::ItemDrawn);
    QCOMPARE(drill.state.itemTotal, total);
    QCOMPARE(drill.run.title(), MsgTitle + tag);

    QSet<int> rowsSeen;
    QSet<int> personsSeen;
    int accepted = 0;
    DrillRun::AnswerOutcome outcome;
    while (drill.run.itemOnShow() && accepted <= total) {
        const DrillState &s = drill.state;
        const int row = s.itemRow;
        QVERIFY(row >= 0 && row < total);
        QVERIFY2(!rowsSeen.contains(row), "a mastered row came back");
        QCOMPARE(drill.run.noun(), s.nounTable.noun(row));
        QCOMPARE(rowsLeft(s, NounRowCount), NounRowCount - accepted);
        QCOMPARE(rowsLeft(s, total), s.itemTotal - s.correctCount);
        if (!mixed)
            QCOMPARE(s.person, code);
        personsSeen.insert(s.person);
        rowsSeen.insert(row);
        QCOMPARE(s.expectedAnswer, generateAnswer(row, s.person));
        QCOMPARE(drill.run.solution(), solutionText(row, s.person));

        // As the answer box holds it: the outer spaces do not count.
        const QString form = s.expectedAnswer;
        outcome = drill.run.check(code, u"  "_s + form + u" "_s);
        ++accepted;
        QCOMPARE(outcome.kind, Kind::Accepted);
        QCOMPARE(outcome.historyEntry, form + u"; "_s);
        QVERIFY(drill.state.nounTable.isRowEmpty(row));
        if (accepted < total) {
            QCOMPARE(outcome.advance, Advance::ItemDrawn);
            QCOMPARE(drill.state.correctCount, accepted);
        }
    }

    QCOMPARE(accepted, total);
    QCOMPARE(rowsSeen.size(), total);
    QCOMPARE(outcome.advance, Advance::RunComplete);
    // The person is drawn for each item in 1a-c.
    QCOMPARE(personsSeen.size(), mixed ? 3 : 1);
    QCOMPARE(drill.state.correctCount, 0);
    QCOMPARE(drill.state.itemTotal, 0);
    QVERIFY(!drill.run.itemOnShow());
    for (int row = 0; row < NounRowCount; ++row)
        QCOMPARE(drill.state.nounTable.isRowEmpty(row), row < total);
    QCOMPARE(drill.run.check(code, drill.state.expectedAnswer).kind, Kind::NotChecked);

    // Restart: the whole table again, the same variant and set, the title with one tag.
    QCOMPARE(drill.run.start(code, MsgTitle), Advance::ItemDrawn);
    QCOMPARE(drill.state.itemTotal, total);
    QCOMPARE(drill.state.correctCount, 0);
    QCOMPARE(rowsLeft(drill.state, NounRowCount), NounRowCount);
    QVERIFY(drill.state.itemRow < total);
    QCOMPARE(drill.run.title(), MsgTitle + tag);
}

void TestDrillRun::wrongTryIsStarredAndTheItemAskedAgain_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("wrongTries");
    QTest::newRow("one wrong try") << ExerciseCode::Drill1a << QStringList{u"%1x"_s};
    QTest::newRow("three wrong tries")
        << ExerciseCode::Drill1b << QStringList{u"nem tudom"_s, u"%1x"_s, u"x%1"_s};
    QTest::newRow("an empty answer") << ExerciseCode::Drill1c << QStringList{u" "_s};
    QTest::newRow("a capital letter") << ExerciseCode::Drill1ac << QStringList{u"%U"_s};
}

void TestDrillRun::wrongTryIsStarredAndTheItemAskedAgain()
{
    QFETCH(int, code);
    QFETCH(QStringList, wrongTries);
    Drill drill;
    drill.run.load(MsgTitle);
    QCOMPARE(drill.run.start(code, MsgTitle), Advance::ItemDrawn);
    leaveOnlyTheItemOnShow(drill.state);
    const int row = drill.state.itemRow;
    const QString noun = drill.run.noun();
    const int person = drill.state.person;
    const QString form = drill.state.expectedAnswer;

    for (const QString &pattern : std::as_const(wrongTries)) {
        const DrillRun::AnswerOutcome outcome = drill.run.check(code, answerFrom(pattern, form));
        QCOMPARE(outcome.kind, Kind::Rejected);
        QVERIFY(outcome.historyEntry.isEmpty());
        QVERIFY(drill.state.wrongFlag);
        QVERIFY(drill.run.itemOnShow());
        QCOMPARE(drill.state.itemRow, row);
        QCOMPARE(drill.run.noun(), noun);
        QCOMPARE(drill.state.person, person);
        QCOMPARE(drill.state.expectedAnswer, form);
        QCOMPARE(drill.state.correctCount, CoreRowCount - 1);
    }

    // Right after a wrong try: starred, not counted, and the row is still to be mastered, so
    // this last row of the set is asked again at once.
    DrillRun::AnswerOutcome outcome = drill.run.check(code, form);
    QCOMPARE(outcome.kind, Kind::AcceptedAfterWrongTry);
    QCOMPARE(outcome.historyEntry, form + u"*; "_s);
    QCOMPARE(outcome.advance, Advance::ItemDrawn);
    QVERIFY(!drill.state.wrongFlag);
    QCOMPARE(drill.state.correctCount, CoreRowCount - 1);
    QVERIFY(!drill.state.nounTable.isRowEmpty(row));
    QCOMPARE(drill.state.itemRow, row);
    QCOMPARE(drill.run.noun(), noun);

    // At the first try now: the row leaves the set, and the run is complete.
    const QString again = drill.state.expectedAnswer;
    outcome = drill.run.check(code, again);
    QCOMPARE(outcome.kind, Kind::Accepted);
    QCOMPARE(outcome.historyEntry, again + u"; "_s);
    QCOMPARE(outcome.advance, Advance::RunComplete);
    QCOMPARE(drill.state.correctCount, 0);
    QVERIFY(!drill.run.itemOnShow());
}

void TestDrillRun::resetsAndReopening_data()
{
    QTest::addColumn<bool>("extendedBefore");
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("nextCode");
    QTest::addColumn<bool>("extendedAfter");
    QTest::newRow("Plus in a core run") << false << u"plus"_s << ExerciseCode::Drill1b << true;
    QTest::newRow("Plus in an extended run") << true << u"plus"_s << ExerciseCode::Drill1b << true;
    QTest::newRow("variant switch in an extended run")
        << true << u"variant"_s << ExerciseCode::Drill1c << false;
    QTest::newRow("variant switch to 1a-c")
        << false << u"variant"_s << ExerciseCode::Drill1ac << false;
    QTest::newRow("reopening in an extended run")
        << true << u"reopen"_s << ExerciseCode::Drill1a << true;
    QTest::newRow("reopening in a core run")
        << false << u"reopen"_s << ExerciseCode::Drill1b << false;
}

void TestDrillRun::resetsAndReopening()
{
    QFETCH(bool, extendedBefore);
    QFETCH(QString, how);
    QFETCH(int, nextCode);
    QFETCH(bool, extendedAfter);
    DrillState state;
    auto run = std::make_unique<DrillRun>(state);
    run->load(MsgTitle);
    if (extendedBefore)
        run->switchToExtendedSet();
    QCOMPARE(run->start(ExerciseCode::Drill1b, MsgTitle), Advance::ItemDrawn);
    const int mastered = state.itemRow;
    QCOMPARE(run->check(ExerciseCode::Drill1b, state.expectedAnswer).kind, Kind::Accepted);
    QCOMPARE(run->check(ExerciseCode::Drill1b, u"rossz"_s).kind, Kind::Rejected);
    const DrillState before = state;

    if (how == u"plus") {
        run->switchToExtendedSet();
    } else if (how == u"variant") {
        run->reset();
    } else {
        // The window closes; the next opening has an engine of its own over the same values.
        run = std::make_unique<DrillRun>(state);
        run->load(u"New title"_s);
    }

    QVERIFY(!run->itemOnShow());
    QCOMPARE(state.correctCount, 0);
    QCOMPARE(state.itemRow, 0);
    // The abandoned item's wrong try, person and answer stay.
    QVERIFY(state.wrongFlag);
    QCOMPARE(state.person, before.person);
    QCOMPARE(state.expectedAnswer, before.expectedAnswer);
    QCOMPARE(state.plusMode, extendedAfter);
    if (how == u"reopen") {
        // Only the count, the row and the title start afresh.
        QCOMPARE(state.drillTitle, u"New title"_s);
        QCOMPARE(state.itemTotal, before.itemTotal);
        QVERIFY(state.nounTable.isRowEmpty(mastered));
    } else {
        QCOMPARE(state.drillTitle, before.drillTitle);
        QCOMPARE(state.itemTotal, 0);
    }
    // Nothing on show: Next checks nothing, whatever the box holds.
    QCOMPARE(run->check(nextCode, before.expectedAnswer).kind, Kind::NotChecked);
    QCOMPARE(state.correctCount, 0);
    QVERIFY(state.wrongFlag);

    // The next Start runs a fresh run of the set now chosen; its first accepted answer
    // carries the wrong try of the abandoned item.
    QCOMPARE(run->start(nextCode, MsgTitle), Advance::ItemDrawn);
    QCOMPARE(state.itemTotal, extendedAfter ? NounRowCount : CoreRowCount);
    QCOMPARE(rowsLeft(state, NounRowCount), NounRowCount);
    if (nextCode != ExerciseCode::Drill1ac)
        QCOMPARE(state.person, nextCode);
    const int row = state.itemRow;
    const QString form = state.expectedAnswer;
    const DrillRun::AnswerOutcome outcome = run->check(nextCode, form);
    QCOMPARE(outcome.kind, Kind::AcceptedAfterWrongTry);
    QCOMPARE(outcome.historyEntry, form + u"*; "_s);
    QVERIFY(!state.nounTable.isRowEmpty(row));
    QCOMPARE(state.correctCount, 0);
}

void TestDrillRun::nothingIsCheckedOutsideARun_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<int>("code");
    QTest::newRow("before the first Start") << u"loaded"_s << ExerciseCode::Drill1a;
    QTest::newRow("after the run is complete") << u"complete"_s << ExerciseCode::Drill1a;
    QTest::newRow("exercise 2's code during a run") << u"running"_s << ExerciseCode::Sentences;
    QTest::newRow("exercise 4's code during a run") << u"running"_s << ExerciseCode::GapText;
    QTest::newRow("no code during a run") << u"running"_s << ExerciseCode::None;
}

void TestDrillRun::nothingIsCheckedOutsideARun()
{
    QFETCH(QString, when);
    QFETCH(int, code);
    Drill drill;
    drill.run.load(MsgTitle);
    if (when != u"loaded") {
        QCOMPARE(drill.run.start(ExerciseCode::Drill1a, MsgTitle), Advance::ItemDrawn);
        if (when == u"complete") {
            leaveOnlyTheItemOnShow(drill.state);
            QCOMPARE(
                drill.run.check(code, drill.state.expectedAnswer).advance, Advance::RunComplete);
        }
    }
    const DrillState before = drill.state;
    for (const QString &answer : {before.expectedAnswer, u"rossz"_s, QString()}) {
        QCOMPARE(drill.run.check(code, answer).kind, Kind::NotChecked);
        QVERIFY(!drill.state.wrongFlag);
        QCOMPARE(drill.state.correctCount, before.correctCount);
        QCOMPARE(drill.state.itemRow, before.itemRow);
        QCOMPARE(rowsLeft(drill.state, NounRowCount), rowsLeft(before, NounRowCount));
    }
}

QTEST_GUILESS_MAIN(TestDrillRun)
#include "tst_drill_run.moc"
