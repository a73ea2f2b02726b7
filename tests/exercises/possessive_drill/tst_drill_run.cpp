/*
 * Drives a DrillRun over a DrillState without a window and checks the state after the calls a
 * learner's clicks would cause. A run goes through load(), optionally switchToExtendedSet(), then
 * start(), which draws an item, and check(), which judges an answer and either draws the next item
 * or completes the run. The engine keeps its progress in the DrillState it was made over, so the
 * tests read that state and sometimes alter it to bring the end of a run near. Later tests put a
 * LearnerRecordDouble beside the engine and compare the lines it collects with the expected
 * sequence of runs, items, answers and endings.
 */
#include "core/answer_text.h"
#include "core/destination.h"
#include "core/random_choice.h"
#include "core/verdict.h"
#include "exercises/possessive_drill/drill_run.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_forms.h"
#include "exercises/possessive_drill/possessive_generator.h"
#include "exercises/possessive_drill/possessive_rules.h"
#include "learner_record_double.h"

#include <QSet>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

// QTest::addColumn and QFETCH carry values in a QVariant, so the enum has to be known to the
// meta-type system. The macro must stand outside any namespace, hence the qualified name.
Q_DECLARE_METATYPE(zumpo::Destination)

namespace
{

// The values that outlive the window, and the engine of one opening over them.
struct Drill {
    // The engine refers to the state, so state must stay declared before run: members are built in
    // declaration order and destroyed in reverse, which keeps the values alive for as long as the
    // engine is.
    explicit Drill(Destination destination) : run(state, destination) { }
    DrillState state;
    DrillRun run;
};

// Counts the rows below rowCount that are not yet emptied. With CoreRowCount it sees only the core
// part of the table, with NounRowCount also the rows beyond it.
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
    // Indexing an empty string is not allowed, and a caller may pass an empty form, so that case
    // is left as it is.
    if (!capitalised.isEmpty())
        capitalised[0] = capitalised[0].toUpper();
    QString answer = pattern;
    // With the form "házunk", "x%1" becomes "xházunk" and "%U" becomes "Házunk". A pattern with
    // neither mark, such as "nem tudom", comes through unchanged.
    answer.replace(u"%U"_s, capitalised);
    answer.replace(u"%1"_s, form);
    return answer;
}

// The record double's line of one answer to the item on show.
QString answerLine(const DrillRun &run, const QString &variant, const QString &verdict,
    const QString &typed, const QString &kinds)
{
    // Noun, row and person are read from the run at the moment of the call, so the line must be
    // built while its item is still on show; after an accepted answer the run has moved on. The
    // typed text goes in with the last arg() call, so a percent sign in it cannot be taken for a
    // place still to be filled. Empty kinds give "[]".
    return u"answer 1 %1 %2/%3 %4 %5 [%6] [%7]"_s.arg(variant, run.noun())
        .arg(run.person())
        .arg(verdict, typed, kinds,
            possessiveRuleKeys(run.state().itemRow, run.person()).join(u' '));
}

QString shownLine(const DrillRun &run)
{
    return u"shown %1/%2"_s.arg(run.noun()).arg(run.person());
}

// Leaves only the row on show in the set, the others mastered, as at the end of a run.
void leaveOnlyTheItemOnShow(DrillState &state)
{
    // Needs an item on show, since itemTotal and itemRow come from start(). Only rows of the
    // chosen set are emptied; in a core run those beyond it stay filled.
    for (int row = 0; row < state.itemTotal; ++row) {
        if (row != state.itemRow)
            state.nounTable.emptyRow(row);
    }
    // The count has to agree with the emptied rows, for the run compares progress with the total:
    // in a core run of 48 it becomes 47, and one more answer right at the first try completes it.
    state.correctCount = state.itemTotal - 1;
}

} // namespace

// Qt Test calls the private slots in the order declared. A slot ending in _data fills the table
// for the test of the same name, which then runs once for each row.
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
    void theRecordGetsEachCheckedAnswer();
    void runsEndAsTheLearnerLeavesThem_data();
    void runsEndAsTheLearnerLeavesThem();
    void reviewDrillsExactlyTheDueItems();
    void reviewEndsAsARunEnds();
};

// Runs before each test and each data row. The fixed seed makes the draws repeatable, so a failure
// shows up again with the same items.
void TestDrillRun::init()
{
    seedRandom(20261222);
}

// The tag column is the piece that drillTitleTag() gives for the variant, with its leading colon
// and space. Persons 1, 2 and 3 belong to 1a, 1b and 1c.
void TestDrillRun::wholeRun_data()
{
    QTest::addColumn<Destination>("variant");
    QTest::addColumn<int>("person"); // 0: drawn for each item
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QString>("tag");
    QTest::newRow("1a, core set") << Destination::Exercise1a << 1 << false << u": 1a."_s;
    QTest::newRow("1b, core set") << Destination::Exercise1b << 2 << false << u": 1b."_s;
    QTest::newRow("1c, core set") << Destination::Exercise1c << 3 << false << u": 1c."_s;
    QTest::newRow("1a-c, core set") << Destination::Exercise1ac << 0 << false << u": 1a-c."_s;
    QTest::newRow("1b, extended set") << Destination::Exercise1b << 2 << true << u": 1b."_s;
    QTest::newRow("1a-c, extended set") << Destination::Exercise1ac << 0 << true << u": 1a-c."_s;
}

// Answers every item right at the first try until the run ends, checking before each answer that
// table, counters and expected form agree, and afterwards that a new start() brings everything
// back.
void TestDrillRun::wholeRun()
{
    QFETCH(Destination, variant);
    QFETCH(int, person);
    QFETCH(bool, extended);
    QFETCH(QString, tag);
    const int total = extended ? NounRowCount : CoreRowCount;
    const bool mixed = person == 0;

    Drill drill(variant);
    drill.run.load();
    // The set must be chosen before start(), which takes itemTotal from it.
    if (extended)
        drill.run.switchToExtendedSet();
    QCOMPARE(drill.run.start(), Advance::ItemDrawn);
    QCOMPARE(drill.state.itemTotal, total);
    QCOMPARE(drillTitleTag(variant), tag);

    QSet<int> rowsSeen;
    QSet<int> personsSeen;
    int accepted = 0;
    DrillRun::AnswerOutcome outcome;
    // The second condition stops the loop should a run fail to complete: at most total + 1 answers
    // are given, and the comparison after the loop then reports the surplus.
    while (drill.run.itemOnShow() && accepted <= total) {
        // s is a reference to the live state, so check() changes what it shows. That is why the
        // row and the form are copied into variables of their own before the answer is given.
        const DrillState &s = drill.state;
        const int row = s.itemRow;
        QVERIFY(row >= 0 && row < total);
        QVERIFY2(!rowsSeen.contains(row), "a mastered row came back");
        QCOMPARE(drill.run.noun(), s.nounTable.noun(row));
        QCOMPARE(rowsLeft(s, NounRowCount), NounRowCount - accepted);
        QCOMPARE(rowsLeft(s, total), s.itemTotal - s.correctCount);
        if (!mixed)
            QCOMPARE(s.person, person);
        personsSeen.insert(s.person);
        rowsSeen.insert(row);
        QCOMPARE(s.expectedAnswer, generateAnswer(row, s.person));
        QVERIFY(drill.run.solutionItem());
        QCOMPARE(drill.run.solutionItem()->row, row);
        QCOMPARE(drill.run.solutionItem()->person, s.person);

        // As the answer box holds it: the outer spaces do not count.
        const QString form = s.expectedAnswer;
        outcome = drill.run.check(u"  "_s + form + u" "_s);
        ++accepted;
        QCOMPARE(outcome.verdict, Verdict::Accepted);
        QCOMPARE(outcome.answer, form);
        QVERIFY(drill.state.nounTable.isRowEmpty(row));
        // The last answer resets the counters, so the running count can be compared only before
        // it.
        if (accepted < total) {
            QCOMPARE(outcome.advance, Advance::ItemDrawn);
            QCOMPARE(drill.state.correctCount, accepted);
        }
    }

    QCOMPARE(accepted, total);
    QCOMPARE(rowsSeen.size(), total);
    QCOMPARE(outcome.advance, Advance::Complete);
    // The person is drawn for each item in 1a-c.
    QCOMPARE(personsSeen.size(), mixed ? 3 : 1);
    // Completion puts count and total back to zero but leaves the emptied rows empty; refilling
    // them is the work of start().
    QCOMPARE(drill.state.correctCount, 0);
    QCOMPARE(drill.state.itemTotal, 0);
    QVERIFY(!drill.run.itemOnShow());
    // After a core run rows 0 to 47 are empty and rows 48 to 218 are untouched, which shows that
    // the draw never left the set.
    for (int row = 0; row < NounRowCount; ++row)
        QCOMPARE(drill.state.nounTable.isRowEmpty(row), row < total);
    // The expected answer is still in the state after the run, yet giving it again is not checked,
    // because no item is on show.
    QCOMPARE(drill.run.check(drill.state.expectedAnswer).verdict, Verdict::NotChecked);

    // Restart: the whole table again, the same variant and set.
    QCOMPARE(drill.run.start(), Advance::ItemDrawn);
    QCOMPARE(drill.state.itemTotal, total);
    QCOMPARE(drill.state.correctCount, 0);
    QCOMPARE(rowsLeft(drill.state, NounRowCount), NounRowCount);
    QVERIFY(drill.state.itemRow < total);
}

// Covers four ways of being wrong: letters added to the right form, an unrelated text, nothing but
// a space, and the right letters with a capital first one.
void TestDrillRun::wrongTryIsStarredAndTheItemAskedAgain_data()
{
    QTest::addColumn<Destination>("variant");
    QTest::addColumn<QStringList>("wrongTries");
    QTest::newRow("one wrong try") << Destination::Exercise1a << QStringList{u"%1x"_s};
    QTest::newRow("three wrong tries")
        << Destination::Exercise1b << QStringList{u"nem tudom"_s, u"%1x"_s, u"x%1"_s};
    QTest::newRow("an empty answer") << Destination::Exercise1c << QStringList{u" "_s};
    QTest::newRow("a capital letter") << Destination::Exercise1ac << QStringList{u"%U"_s};
}

void TestDrillRun::wrongTryIsStarredAndTheItemAskedAgain()
{
    QFETCH(Destination, variant);
    QFETCH(QStringList, wrongTries);
    Drill drill(variant);
    drill.run.load();
    QCOMPARE(drill.run.start(), Advance::ItemDrawn);
    // With a single row left the next draw has only one possible result, so the test can tell that
    // the item is asked again without depending on the seed.
    leaveOnlyTheItemOnShow(drill.state);
    const int row = drill.state.itemRow;
    const QString noun = drill.run.noun();
    const int person = drill.state.person;
    const QString form = drill.state.expectedAnswer;

    for (const QString &pattern : std::as_const(wrongTries)) {
        const DrillRun::AnswerOutcome outcome = drill.run.check(answerFrom(pattern, form));
        // A rejected answer sets wrongFlag and moves nothing else: row, person, expected form and
        // count are the same after one wrong try as after three.
        QCOMPARE(outcome.verdict, Verdict::Rejected);
        // The answer as checked, whose letters the wrong-answer box marks.
        QCOMPARE(outcome.answer, normalizedAnswer(answerFrom(pattern, form)));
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
    DrillRun::AnswerOutcome outcome = drill.run.check(form);
    QCOMPARE(outcome.verdict, Verdict::AcceptedAfterWrongTry);
    QCOMPARE(outcome.answer, form);
    QCOMPARE(outcome.advance, Advance::ItemDrawn);
    // Acceptance clears the flag, so the next showing begins with a clean first try. Without that
    // the row could never be mastered.
    QVERIFY(!drill.state.wrongFlag);
    QCOMPARE(drill.state.correctCount, CoreRowCount - 1);
    QVERIFY(!drill.state.nounTable.isRowEmpty(row));
    QCOMPARE(drill.state.itemRow, row);
    // Person and form are not compared here, because 1a-c draws the person anew when the row is
    // shown again. The answer that follows is therefore read from the state once more.
    QCOMPARE(drill.run.noun(), noun);

    // At the first try now: the row leaves the set, and the run is complete.
    const QString again = drill.state.expectedAnswer;
    outcome = drill.run.check(again);
    QCOMPARE(outcome.verdict, Verdict::Accepted);
    QCOMPARE(outcome.answer, again);
    QCOMPARE(outcome.advance, Advance::Complete);
    QCOMPARE(drill.state.correctCount, 0);
    QVERIFY(!drill.run.itemOnShow());
}

// "how" picks the way a run is left and the columns after it tell what must hold then. Plus always
// leads to the extended set, a variant switch always back to the core set, and reopening keeps the
// set that was chosen.
void TestDrillRun::resetsAndReopening_data()
{
    QTest::addColumn<bool>("extendedBefore");
    QTest::addColumn<QString>("how");
    QTest::addColumn<Destination>("next");
    QTest::addColumn<int>("nextPerson"); // 0: drawn for each item
    QTest::addColumn<bool>("extendedAfter");
    QTest::newRow("Plus in a core run")
        << false << u"plus"_s << Destination::Exercise1b << 2 << true;
    QTest::newRow("Plus in an extended run")
        << true << u"plus"_s << Destination::Exercise1b << 2 << true;
    QTest::newRow("variant switch in an extended run")
        << true << u"variant"_s << Destination::Exercise1c << 3 << false;
    QTest::newRow("variant switch to 1a-c")
        << false << u"variant"_s << Destination::Exercise1ac << 0 << false;
    QTest::newRow("reopening in an extended run")
        << true << u"reopen"_s << Destination::Exercise1a << 1 << true;
    QTest::newRow("reopening in a core run")
        << false << u"reopen"_s << Destination::Exercise1b << 2 << false;
}

// Leaves a run in the middle of an item answered wrong, checks which values the reset clears and
// which it keeps, then starts again to see how the kept ones act on the next run.
void TestDrillRun::resetsAndReopening()
{
    QFETCH(bool, extendedBefore);
    QFETCH(QString, how);
    QFETCH(Destination, next);
    QFETCH(int, nextPerson);
    QFETCH(bool, extendedAfter);
    DrillState state;
    auto run = std::make_unique<DrillRun>(state, Destination::Exercise1b);
    run->load();
    if (extendedBefore)
        run->switchToExtendedSet();
    QCOMPARE(run->start(), Advance::ItemDrawn);
    const int mastered = state.itemRow;
    QCOMPARE(run->check(state.expectedAnswer).verdict, Verdict::Accepted);
    // The first item is mastered and the second answered wrong, so the state now holds both an
    // emptied row and a pending wrong try for the reset to deal with.
    QCOMPARE(run->check(u"rossz"_s).verdict, Verdict::Rejected);
    // A full copy, not a reference, since the calls below change state. The abandoned item is
    // copied too, because on reopening the engine that returned it is destroyed.
    const DrillState before = state;
    const std::optional<DrillItem> abandoned = run->solutionItem();

    if (how == u"plus") {
        run->switchToExtendedSet();
    } else if (how == u"variant") {
        run->switchTo(next);
        QCOMPARE(run->destination(), next);
    } else {
        // The window closes; the next opening has an engine of its own over the same values.
        run = std::make_unique<DrillRun>(state, next);
        // The new engine is built before the assignment destroys the old one, so for a moment two
        // engines refer to the same state. The checks below show that neither step loses the
        // chosen set or the wrong try.
        run->load();
    }

    QVERIFY(!run->itemOnShow());
    QCOMPARE(state.correctCount, 0);
    // Row 0 is also a real row of the table, so the number alone does not mean that nothing is
    // asked; itemOnShow() tells that.
    QCOMPARE(state.itemRow, 0);
    // The abandoned item's wrong try, person and answer stay.
    QVERIFY(state.wrongFlag);
    QCOMPARE(state.person, before.person);
    QCOMPARE(state.expectedAnswer, before.expectedAnswer);
    QCOMPARE(state.plusMode, extendedAfter);
    if (how == u"reopen") {
        // Only the count and the row start afresh.
        QCOMPARE(state.itemTotal, before.itemTotal);
        // load() does not refill a table already in use: the mastered row is still empty here and
        // comes back only with the next start().
        QVERIFY(state.nounTable.isRowEmpty(mastered));
    } else {
        QCOMPARE(state.itemTotal, 0);
    }
    // Solution still names the abandoned item.
    QVERIFY(run->solutionItem());
    QCOMPARE(run->solutionItem()->row, abandoned->row);
    QCOMPARE(run->solutionItem()->person, abandoned->person);
    // Nothing on show: Next checks nothing, whatever the box holds.
    QCOMPARE(run->check(before.expectedAnswer).verdict, Verdict::NotChecked);
    QCOMPARE(state.correctCount, 0);
    QVERIFY(state.wrongFlag);

    // The next Start runs a fresh run of the set now chosen; its first accepted answer
    // carries the wrong try of the abandoned item.
    QCOMPARE(run->destination(), next);
    QCOMPARE(run->start(), Advance::ItemDrawn);
    QCOMPARE(state.itemTotal, extendedAfter ? NounRowCount : CoreRowCount);
    QCOMPARE(rowsLeft(state, NounRowCount), NounRowCount);
    // With 1a-c the person is left to chance, so there is nothing definite to compare.
    if (nextPerson != 0)
        QCOMPARE(state.person, nextPerson);
    const int row = state.itemRow;
    const QString form = state.expectedAnswer;
    const DrillRun::AnswerOutcome outcome = run->check(form);
    QCOMPARE(outcome.verdict, Verdict::AcceptedAfterWrongTry);
    QCOMPARE(outcome.answer, form);
    // The carried-over flag costs this item its first try: the answer is accepted, but the row
    // stays in the set and the count stays at 0.
    QVERIFY(!state.nounTable.isRowEmpty(row));
    QCOMPARE(state.correctCount, 0);
}

// The last two rows show that being inside a run is not enough. An engine made for exercise 2 or 4
// draws an item at start(), yet checks no answer.
void TestDrillRun::nothingIsCheckedOutsideARun_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<Destination>("madeFor");
    QTest::newRow("before the first Start") << u"loaded"_s << Destination::Exercise1a;
    QTest::newRow("after the run is complete") << u"complete"_s << Destination::Exercise1a;
    QTest::newRow("made for exercise 2, during a run") << u"running"_s << Destination::Exercise2;
    QTest::newRow("made for exercise 4, during a run") << u"running"_s << Destination::Exercise4;
}

void TestDrillRun::nothingIsCheckedOutsideARun()
{
    QFETCH(QString, when);
    QFETCH(Destination, madeFor);
    Drill drill(madeFor);
    drill.run.load();
    if (when != u"loaded") {
        QCOMPARE(drill.run.start(), Advance::ItemDrawn);
        if (when == u"complete") {
            leaveOnlyTheItemOnShow(drill.state);
            QCOMPARE(drill.run.check(drill.state.expectedAnswer).advance, Advance::Complete);
        }
    }
    const DrillState before = drill.state;
    // The right answer, a wrong one and a null string are treated alike. In particular the wrong
    // one must not set wrongFlag, or the first answer of the next run would be starred.
    for (const QString &answer : {before.expectedAnswer, u"rossz"_s, QString()}) {
        QCOMPARE(drill.run.check(answer).verdict, Verdict::NotChecked);
        QVERIFY(!drill.state.wrongFlag);
        QCOMPARE(drill.state.correctCount, before.correctCount);
        QCOMPARE(drill.state.itemRow, before.itemRow);
        QCOMPARE(rowsLeft(drill.state, NounRowCount), rowsLeft(before, NounRowCount));
    }
}

// Plays one item with three wrong tries and a right one, then a last item right at once, and
// compares the whole list of recorded calls, so order counts as well as content.
void TestDrillRun::theRecordGetsEachCheckedAnswer()
{
    // Declared before the drill, so it is destroyed after it: an engine that goes in the middle of
    // a run still reports that run as abandoned.
    test::LearnerRecordDouble record;
    Drill drill(Destination::Exercise1b);
    drill.run.load();
    // Nothing on show: nothing is checked, nothing recorded.
    QCOMPARE(drill.run.check(u"házatok"_s).verdict, Verdict::NotChecked);
    QVERIFY(record.calls.isEmpty());

    drill.run.start();
    QStringList expected{u"run 1 1b"_s, shownLine(drill.run)};
    const QString form = generateAnswer(drill.state.itemRow, 2);
    // Typed as checked: the outer spaces go.
    QCOMPARE(drill.run.check(u"  x  "_s).verdict, Verdict::Rejected);
    // After a rejection the same item is on show, so the expected line may be built after check().
    // For an accepted answer it has to be built before, as is done below.
    expected << answerLine(drill.run, u"1b"_s, u"rejected"_s, u"x"_s, QString());
    const QString capital = answerFrom(u"%U"_s, form);
    QCOMPARE(drill.run.check(capital).verdict, Verdict::Rejected);
    expected << answerLine(drill.run, u"1b"_s, u"rejected"_s, capital, u"capitals"_s);
    // Two mistakes: both kinds, in the diagnosis's order.
    const QString oneOwner
        = answerFrom(u"%U"_s, singularPossessorForms(drill.state.itemRow, 2).value(0));
    // value(0) yields an empty string rather than failing if there is no such form. Here the form
    // for one owner is also given a capital, which makes the two mistakes.
    QCOMPARE(drill.run.check(oneOwner).verdict, Verdict::Rejected);
    expected << answerLine(drill.run, u"1b"_s, u"rejected"_s, oneOwner, u"owner-number capitals"_s);
    expected << answerLine(drill.run, u"1b"_s, u"accepted-after-wrong-try"_s, form, QString());
    QCOMPARE(drill.run.check(form).verdict, Verdict::AcceptedAfterWrongTry);
    // The accepted answer has already drawn the next item, so this line names the new one.
    expected << shownLine(drill.run);
    const QString next = generateAnswer(drill.state.itemRow, 2);
    expected << answerLine(drill.run, u"1b"_s, u"accepted"_s, next, QString());
    leaveOnlyTheItemOnShow(drill.state);
    QCOMPARE(drill.run.check(next).advance, Advance::Complete);
    // The ending is recorded after the answer that brought it about.
    expected << u"completed"_s;
    QCOMPARE(record.calls, expected);

    // The answer is in the record when check() returns, before the window shows anything.
    QCOMPARE(record.answers.size(), 5);
    QCOMPARE(record.answers.at(0).typed, u"x"_s);
}

void TestDrillRun::runsEndAsTheLearnerLeavesThem_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Plus") << u"Plus"_s;
    QTest::newRow("a variant button") << u"variant"_s;
    QTest::newRow("Start again") << u"Start"_s;
    QTest::newRow("the window goes") << u"window"_s;
}

// Leaves a run in four ways and checks that it is recorded as abandoned exactly once.
void TestDrillRun::runsEndAsTheLearnerLeavesThem()
{
    QFETCH(QString, how);
    test::LearnerRecordDouble record;
    DrillState state;
    auto run = std::make_unique<DrillRun>(state, Destination::Exercise1ac);
    run->start();
    QCOMPARE(record.calls.constFirst(), u"run 1 1a-c"_s);
    if (how == u"Plus"_s)
        run->switchToExtendedSet();
    else if (how == u"variant"_s)
        run->switchTo(Destination::Exercise1a);
    else if (how == u"Start"_s)
        run->start();
    else
        run.reset();
    // Entry 0 is the run and entry 1 the item shown, so the ending has to be entry 2. value()
    // gives an empty string when the list is shorter, which fails the comparison instead of
    // stopping the program.
    QCOMPARE(record.calls.value(2), u"abandoned"_s);
    QCOMPARE(record.calls.count(u"abandoned"_s), 1);
    // A run given up once is not given up again when the window goes later.
    run.reset();
    // Starting again ends the first run and begins a second, which the reset then ends too, giving
    // 2. After Plus or a variant switch no run is going on, and in the window case the engine is
    // already gone, so the count stays at 1.
    QCOMPARE(record.calls.count(u"abandoned"_s), how == u"Start"_s ? 2 : 1);
}

// A review takes its items from a list of noun and person pairs instead of drawing from a set, but
// stars and repeats missed items as a run does.
void TestDrillRun::reviewDrillsExactlyTheDueItems()
{
    test::LearnerRecordDouble record;
    Drill drill(Destination::Exercise1a);
    drill.run.load();
    drill.run.switchToExtendedSet();
    // Set by hand to prove that the review keeps a flag of its own: its first right answer must
    // count as a first try, and this flag must still be set at the end.
    drill.state.wrongFlag = true;
    record.calls.clear();
    // A noun the lexicon no longer has is left out.
    const QList<DueItem> due{
        {u"ház"_s, 3}, {u"kert"_s, 2}, {u"nincsilyen"_s, 1}, {u"alma"_s, 1}, {u"ház"_s, 1}};
    QCOMPARE(drill.run.startReview(due), Advance::ItemDrawn);
    QVERIFY(drill.run.inReview());
    QCOMPARE(record.calls.constFirst(), u"run 1 review"_s);

    // ház/3 is answered wrong at its first showing: it stays, starred, and comes again.
    QStringList shown;
    QSet<QString> mastered;
    bool missedOnce = false;
    DrillRun::AnswerOutcome outcome;
    // Five showings are expected, so 20 steps leave room and still end the loop if an item kept
    // coming back.
    for (int step = 0; step < 20 && drill.run.itemOnShow(); ++step) {
        // The person is part of the key because ház is due twice, for persons 3 and 1, and the two
        // are mastered separately.
        const QString item = u"%1/%2"_s.arg(drill.run.noun()).arg(drill.run.person());
        QVERIFY2(!mastered.contains(item), qPrintable(item + u" came back"_s));
        shown << item;
        QCOMPARE(
            drill.state.expectedAnswer, generateAnswer(drill.state.itemRow, drill.run.person()));
        const QString form = drill.state.expectedAnswer;
        if (item == u"ház/3"_s && !missedOnce) {
            missedOnce = true;
            QCOMPARE(drill.run.check(u"házük"_s).verdict, Verdict::Rejected);
            outcome = drill.run.check(form);
            QCOMPARE(outcome.verdict, Verdict::AcceptedAfterWrongTry);
            // The item is not added to the mastered ones, for it has to be shown a second time.
            continue;
        }
        outcome = drill.run.check(form);
        QCOMPARE(outcome.verdict, Verdict::Accepted);
        mastered.insert(item);
    }
    QCOMPARE(outcome.advance, Advance::Complete);
    QVERIFY(missedOnce);
    const QSet<QString> dueInLexicon{u"ház/3"_s, u"kert/2"_s, u"alma/1"_s, u"ház/1"_s};
    QCOMPARE(mastered, dueInLexicon);
    QCOMPARE(shown.count(u"ház/3"_s), 2);
    // Four items are in the lexicon and one of them is shown twice, which makes 5.
    QCOMPARE(shown.size(), 5);
    QCOMPARE(record.calls.constLast(), u"completed"_s);
    for (const RecordedAnswer &answer : std::as_const(record.answers)) {
        QCOMPARE(answer.exercise, u"1"_s);
        // The window was made for 1a, but answers given in a review are recorded under the review.
        QCOMPARE(answer.variant, u"review"_s);
    }

    // The review over, Start runs the window's own variant, still in the extended set; the
    // drill's wrong try is the drill's, not the review's.
    QVERIFY(!drill.run.inReview());
    QVERIFY(drill.state.wrongFlag);
    QCOMPARE(drill.run.start(), Advance::ItemDrawn);
    QCOMPARE(record.calls.constLast(), shownLine(drill.run));
    // start() adds two lines, the run and then its first item, so the run is the last but one.
    QCOMPARE(record.calls.at(record.calls.size() - 2), u"run 1 1a"_s);
    QCOMPARE(drill.state.itemTotal, NounRowCount);
    QCOMPARE(drill.run.person(), 1);
}

// Checks that a review can be abandoned like a run, and that a review with no usable item never
// begins.
void TestDrillRun::reviewEndsAsARunEnds()
{
    test::LearnerRecordDouble record;
    Drill drill(Destination::Exercise1c);
    QCOMPARE(drill.run.startReview({{u"kert"_s, 1}}), Advance::ItemDrawn);
    // The person comes from the due item; the window's own variant, 1c, would ask for person 3.
    QCOMPARE(drill.run.person(), 1);
    drill.run.switchTo(Destination::Exercise1b);
    QVERIFY(!drill.run.inReview());
    QVERIFY(!drill.run.itemOnShow());
    QCOMPARE(record.calls, (QStringList{u"run 1 review"_s, u"shown kert/1"_s, u"abandoned"_s}));

    // Nothing of the lexicon due: no review, nothing recorded.
    record.calls.clear();
    // Complete is returned at once, without an item having been shown, so a caller has to look at
    // the result before it shows anything.
    QCOMPARE(drill.run.startReview({{u"nincsilyen"_s, 2}}), Advance::Complete);
    QVERIFY(!drill.run.inReview());
    QVERIFY(record.calls.isEmpty());
}

QTEST_GUILESS_MAIN(TestDrillRun)
#include "tst_drill_run.moc"
