/*
 * Drives a run through the calls the window makes. enterGap tells whether the gap being left still
 * needs a check, settleIn makes the new gap current, keyPressed and gapClicked note what the
 * learner did, and check judges the text and says where to go next. GapTextState is created by the
 * test and outlives the run, so the current gap, the solved count, the pending key and the last
 * Start's answers carry over to a reopened window, while the solved marks on screen do not. The
 * last tests follow the calls that reach the learner record.
 */
#include "exercises/gap_text/gap_text_run.h"

#include "core/answer_text.h"
#include "exercises/gap_text/gap_record.h"
#include "exercises/gap_text/gap_text_material.h"
#include "exercises/gap_text/gap_text_state.h"

#include "learner_record_double.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;

namespace
{

// What the window makes of a check: nothing yet, a gap accepted or rejected, the text done.
enum class Outcome { NotStarted, Accepted, Rejected, Complete };

// NotChecked is tested first, since such a check has no result to read. Accepted and
// AcceptedAfterWrongTry both reach the last line, where they differ only if the text is complete.
Outcome outcomeOf(const GapCheck &check)
{
    if (check.verdict == Verdict::NotChecked)
        return Outcome::NotStarted;
    if (check.verdict == Verdict::Rejected)
        return Outcome::Rejected;
    return check.advance == Advance::Complete ? Outcome::Complete : Outcome::Accepted;
}

// What Solution shows for the current gap; none before the first Start.
std::optional<QString> solutionOf(const GapTextRun &run)
{
    // Before the first Start there is no expected answer to ask for, so this test has to come
    // first.
    if (!run.isStarted())
        return std::nullopt;
    return gapSolution(run.currentGap(), run.expectedAnswer(run.currentGap()));
}

// The learner arrives in a gap: the queued focus arrival, then the gap becomes current.
void arriveIn(GapTextRun &run, int gap)
{
    // Requires that no typed text is waiting for a check. On failure QVERIFY leaves this helper
    // alone: the gap is not settled, and the calling test runs on.
    QVERIFY(!run.enterGap());
    run.settleIn(gap);
}

// Types into the current gap until it holds text, then presses Enter.
GapCheck confirm(GapTextRun &run, const QString &text)
{
    // The key marks the text as unchecked, and a check after Start clears the mark again, so the
    // next arrival does not ask for another.
    run.keyPressed();
    return run.check(text);
}

// Solves the given gaps one after another, each reached by moving into it.
void solve(GapTextRun &run, const QList<int> &gapsToSolve)
{
    for (const int gap : gapsToSolve) {
        // The click comes before the arrival and so belongs to the move. A click after the arrival
        // would hold the run in this gap, as acceptedGapMovesOn shows.
        run.gapClicked();
        arriveIn(run, gap);
        const Outcome outcome = outcomeOf(confirm(run, gapAnswer(gap)));
        // Complete is allowed because the list may contain the last open gap.
        QVERIFY(outcome == Outcome::Accepted || outcome == Outcome::Complete);
    }
}

// Both ends are included, so gapsFromTo(0, 1) gives two gaps; a last below the first gives none.
QList<int> gapsFromTo(int first, int last)
{
    QList<int> list;
    for (int gap = first; gap <= last; ++gap)
        list << gap;
    return list;
}

// Counts the marks of this window one by one, independently of solvedCount, which a reopened
// window takes over from the state.
int solvedOnScreen(const GapTextRun &run)
{
    int solved = 0;
    for (int gap = 0; gap < GapCount; ++gap)
        solved += run.isSolved(gap) ? 1 : 0;
    return solved;
}

} // namespace

// Lets Outcome be a column of the test tables. The macro has to stand outside any namespace, hence
// its place after the closing brace.
Q_DECLARE_METATYPE(Outcome)

class TestGapTextRun : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void nothingRunsBeforeTheFirstStart();
    void wholeRunWithEnter_data();
    void wholeRunWithEnter();
    void acceptedGapMovesOn_data();
    void acceptedGapMovesOn();
    void checkOnLeavingAGap_data();
    void checkOnLeavingAGap();
    void answers_data();
    void answers();
    void wrongAnswerThenCorrection();
    void solutionOfTheCurrentGap_data();
    void solutionOfTheCurrentGap();
    void reopenedWindowCountsItsOwnScreen_data();
    void reopenedWindowCountsItsOwnScreen();
    void reopenedAfterTypingChecksTheGapLeft();
    void restart();
    void theRecordGetsEachGapChecked();
    void runsEndAsTheLearnerLeavesThem();
};

void TestGapTextRun::nothingRunsBeforeTheFirstStart()
{
    GapTextState state;
    GapTextRun run(state, Destination::Exercise4);
    // Moving between gaps works before Start; it is checking that does not.
    arriveIn(run, 4);
    const GapCheck check = confirm(run, QString());
    QCOMPARE(outcomeOf(check), Outcome::NotStarted);
    QVERIFY(!solutionOf(run));
    QVERIFY(!run.isSolved(4));
    QCOMPARE(run.solvedCount(), 0);
    QCOMPARE(run.currentGap(), 4);
    // The key still counts: the first Start replaces the text, nothing else does.
    QVERIFY(state.answerTyped);
}

void TestGapTextRun::wholeRunWithEnter_data()
{
    QTest::addColumn<int>("firstGap");
    QTest::newRow("from gap 0") << 0;
    QTest::newRow("from gap 12, round after gap 19") << 12;
}

// Each accepted gap leads to the next, so the loop visits all 20 without a click.
void TestGapTextRun::wholeRunWithEnter()
{
    QFETCH(int, firstGap);
    GapTextState state;
    GapTextRun run(state, Destination::Exercise4);
    run.start();
    arriveIn(run, firstGap);
    for (int step = 0; step < GapCount; ++step) {
        // Starting from 12, step 7 is gap 19 and step 8 wraps round to gap 0.
        const int gap = (firstGap + step) % GapCount;
        QCOMPARE(run.currentGap(), gap);
        const GapCheck check = confirm(run, gapAnswer(gap));
        QCOMPARE(check.gap, gap);
        QCOMPARE(run.solvedCount(), step + 1);
        QVERIFY(run.isSolved(gap));
        if (step < GapCount - 1) {
            QCOMPARE(outcomeOf(check), Outcome::Accepted);
            QCOMPARE(check.nextGap, (gap + 1) % GapCount);
            // The focus the window moves there arrives and starts no second check.
            arriveIn(run, check.nextGap);
        } else {
            QCOMPARE(outcomeOf(check), Outcome::Complete);
            // The current gap stays on the one just solved, which the repeated check below makes
            // use of.
            QCOMPARE(check.nextGap, GapCheck::NoGap);
        }
    }
    // Next once more: the completion again, and the gap is not counted twice.
    const GapCheck again = run.check(gapAnswer(run.currentGap()));
    QCOMPARE(outcomeOf(again), Outcome::Complete);
    QCOMPARE(run.solvedCount(), GapCount);
}

void TestGapTextRun::acceptedGapMovesOn_data()
{
    QTest::addColumn<QList<int>>("solvedBefore");
    QTest::addColumn<int>("gap");
    QTest::addColumn<bool>("clickedInAgain");
    QTest::addColumn<int>("next");
    QTest::newRow("to the next gap") << QList<int>{} << 3 << false << 4;
    // From gap 4 the search passes the solved 5 and 6 and stops at 7.
    QTest::newRow("skipping solved gaps") << QList<int>{5, 6} << 4 << false << 7;
    QTest::newRow("after gap 19 to gap 0") << QList<int>{} << 19 << false << 0;
    QTest::newRow("after gap 19 past solved gaps") << QList<int>{0, 1} << 19 << false << 2;
    // Gaps 3 to 19 and 0 and 1 are 19 solved gaps, so gap 2 is the last one open.
    QTest::newRow("the last open gap completes the run")
        << gapsFromTo(3, 19) + QList<int>{0, 1} << 2 << false << GapCheck::NoGap;
    QTest::newRow("clicked into the gap again: stays")
        << QList<int>{} << 7 << true << GapCheck::NoGap;
}

void TestGapTextRun::acceptedGapMovesOn()
{
    QFETCH(QList<int>, solvedBefore);
    QFETCH(int, gap);
    QFETCH(bool, clickedInAgain);
    QFETCH(int, next);
    GapTextState state;
    GapTextRun run(state, Destination::Exercise4);
    run.start();
    solve(run, solvedBefore);
    // This click is used up by the arrival that follows. The one made after the key, in the rows
    // that ask for it, is what keeps the run in the gap.
    run.gapClicked();
    arriveIn(run, gap);
    run.keyPressed();
    if (clickedInAgain)
        run.gapClicked();
    const GapCheck check = run.check(gapAnswer(gap));
    // With 19 gaps solved beforehand, this check must finish the text.
    if (solvedBefore.size() == GapCount - 1) {
        QCOMPARE(outcomeOf(check), Outcome::Complete);
    } else {
        QCOMPARE(outcomeOf(check), Outcome::Accepted);
    }
    QCOMPARE(check.nextGap, next);
    // The run makes the next gap current at once, before the window's focus gets there.
    QCOMPARE(run.currentGap(), next == GapCheck::NoGap ? gap : next);
    QCOMPARE(run.solvedCount(), solvedBefore.size() + 1);
}

// The checked column is what enterGap must return. Where it is false, the test returns early and
// the outcome column is not read.
void TestGapTextRun::checkOnLeavingAGap_data()
{
    QTest::addColumn<bool>("keyPressed");
    QTest::addColumn<bool>("confirmedBefore");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("right answer, accepted as the gap is left")
        << true << false << u"az erkélyükről"_s << true << Outcome::Accepted;
    QTest::newRow("wrong answer, rejected as the gap is left")
        << true << false << u"az erkélyük"_s << true << Outcome::Rejected;
    QTest::newRow("no key since the gap was entered")
        << false << false << u"az erkély"_s << false << Outcome::NotStarted;
    // Enter has already dealt with the typed text, so leaving the gap must not judge and reject it
    // a second time.
    QTest::newRow("a key, then Enter checked it")
        << true << true << u"az erkélyük"_s << false << Outcome::NotStarted;
}

void TestGapTextRun::checkOnLeavingAGap()
{
    QFETCH(bool, keyPressed);
    QFETCH(bool, confirmedBefore);
    QFETCH(QString, typed);
    QFETCH(bool, checked);
    QFETCH(Outcome, outcome);
    const int left = 3;
    const int wentTo = 11;
    GapTextState state;
    GapTextRun run(state, Destination::Exercise4);
    run.start();
    // The click and the arrival put the learner in gap 3 first; the move to gap 11 is made by the
    // bare enterGap call below.
    run.gapClicked();
    arriveIn(run, left);
    if (keyPressed)
        run.keyPressed();
    if (confirmedBefore)
        QCOMPARE(outcomeOf(run.check(typed)), Outcome::Rejected);

    // The focus arrives in another gap; the current gap is still the one left.
    QCOMPARE(run.enterGap(), checked);
    // With nothing to check, the window settles in the new gap at once, and the gap left keeps its
    // unsolved state.
    if (!checked) {
        run.settleIn(wentTo);
        QCOMPARE(run.currentGap(), wentTo);
        QVERIFY(!run.isSolved(left));
        return;
    }
    const GapCheck check = run.check(typed);
    QCOMPARE(outcomeOf(check), outcome);
    // The result belongs to the gap left, although the focus is already in the other one.
    QCOMPARE(check.gap, left);
    // Arrived by moving: the focus stays where the learner went.
    QCOMPARE(check.nextGap, GapCheck::NoGap);
    QCOMPARE(run.isSolved(left), outcome == Outcome::Accepted);
    QCOMPARE(run.solvedCount(), outcome == Outcome::Accepted ? 1 : 0);
    // After a wrong answer the window sends the focus back to the gap left; either arrival
    // starts no second check.
    const int focusNow = outcome == Outcome::Accepted ? wentTo : left;
    arriveIn(run, focusNow);
    QCOMPARE(run.currentGap(), focusNow);
}

void TestGapTextRun::answers_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Outcome>("outcome");
    QTest::newRow("the base word") << 10 << u"a nagy fiú"_s << u"a nagy fiú"_s << Outcome::Rejected;
    // The two leading spaces shrink to one and stay visible, while the comparison ignores them.
    QTest::newRow("outer spaces stay in the box")
        << 10 << u"  a nagy fiúnak "_s << u" a nagy fiúnak "_s << Outcome::Accepted;
    QTest::newRow("runs inside shrink, then match")
        << 10 << u"a   nagy  fiúnak"_s << u"a nagy fiúnak"_s << Outcome::Accepted;
    // The text in the box is tidied even when the answer is wrong.
    QTest::newRow("runs shrink, still wrong")
        << 10 << u"a  nagy   fiú"_s << u"a nagy fiú"_s << Outcome::Rejected;
    QTest::newRow("a space missing")
        << 10 << u"anagy fiúnak"_s << u"anagy fiúnak"_s << Outcome::Rejected;
    QTest::newRow("an accent missing")
        << 18 << u"idejukben"_s << u"idejukben"_s << Outcome::Rejected;
    QTest::newRow("ő for ö") << 18 << u"idejűkben"_s << u"idejűkben"_s << Outcome::Rejected;
    QTest::newRow("capital inside a sentence")
        << 1 << u"Házuk"_s << u"Házuk"_s << Outcome::Rejected;
    QTest::newRow("gap 13 as the answer list spells it")
        << 13 << u"a kislányoknak"_s << u"a kislányoknak"_s << Outcome::Accepted;
    QTest::newRow("gap 13 with the sentence's capital")
        << 13 << u"A kislányoknak"_s << u"A kislányoknak"_s << Outcome::Accepted;
    QTest::newRow("gap 13 with a capital K as well")
        << 13 << u"A Kislányoknak"_s << u"A Kislányoknak"_s << Outcome::Rejected;
}

void TestGapTextRun::answers()
{
    QFETCH(int, gap);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(Outcome, outcome);
    GapTextState state;
    GapTextRun run(state, Destination::Exercise4);
    run.start();
    arriveIn(run, gap);
    const GapCheck check = confirm(run, typed);
    QCOMPARE(outcomeOf(check), outcome);
    QCOMPARE(check.gap, gap);
    // The check returns an edit, not a new text. Applied to what was typed, it must give what the
    // box shows.
    QCOMPARE(applySpaceRunEdit(typed, check.spaceEdit), shown);
    QCOMPARE(run.isSolved(gap), outcome == Outcome::Accepted);
}

void TestGapTextRun::wrongAnswerThenCorrection()
{
    GapTextState state;
    GapTextRun run(state, Destination::Exercise4);
    run.start();
    // Gap 4 is solved first so that the end of this test can show it being passed over.
    solve(run, {4});
    arriveIn(run, 2);
    const GapCheck wrong = confirm(run, u"A kertjükbol"_s);
    QCOMPARE(outcomeOf(wrong), Outcome::Rejected);
    QCOMPARE(wrong.gap, 2);
    QCOMPARE(wrong.diagnosis.value(0).text, u"Check the accents: \"ő\", not \"o\"."_s);
    QCOMPARE(wrong.nextGap, GapCheck::NoGap);
    QCOMPARE(run.currentGap(), 2);
    QVERIFY(!run.isSolved(2));
    QCOMPARE(run.solvedCount(), 1);
    // The focus goes back to the gap; its arrival is no second check.
    arriveIn(run, 2);

    const GapCheck right = confirm(run, u"A kertjükből"_s);
    QCOMPARE(outcomeOf(right), Outcome::Accepted);
    // The verdict remembers the wrong try made in this gap, which separates it from a first-time
    // success.
    QCOMPARE(right.verdict, Verdict::AcceptedAfterWrongTry);
    QCOMPARE(right.gap, 2);
    QCOMPARE(right.nextGap, 3);
    QVERIFY(run.isSolved(2));
    QCOMPARE(run.solvedCount(), 2);
    // Solved gaps are passed over on the way.
    arriveIn(run, 3);
    const GapCheck third = confirm(run, gapAnswer(3));
    // The wrong try in gap 2 does not carry over: gap 3 counts as right at the first attempt.
    QCOMPARE(third.verdict, Verdict::Accepted);
    // Gap 4 comes next in order but is already solved, so the run moves on to 5.
    QCOMPARE(third.nextGap, 5);
}

void TestGapTextRun::solutionOfTheCurrentGap_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<bool>("solved");
    QTest::addColumn<QString>("solution");
    QTest::newRow("gap 0") << 0 << false << u"Budapesttől"_s;
    QTest::newRow("gap 1") << 1 << false << u"házuk"_s;
    QTest::newRow("gap 13 opens a sentence") << 13 << false << u"A kislányoknak"_s;
    QTest::newRow("a solved gap") << 18 << true << u"idejükben"_s;
}

void TestGapTextRun::solutionOfTheCurrentGap()
{
    QFETCH(int, gap);
    QFETCH(bool, solved);
    QFETCH(QString, solution);
    GapTextState state;
    GapTextRun run(state, Destination::Exercise4);
    run.start();
    arriveIn(run, gap);
    if (solved) {
        run.gapClicked(); // clicked in again: the acceptance leaves this gap current
        QCOMPARE(outcomeOf(run.check(gapAnswer(gap))), Outcome::Accepted);
    } else {
        run.keyPressed();
    }
    // Taken before the solution is read, so the later comparison shows that reading it counts
    // nothing as solved.
    const int solvedCount = run.solvedCount();
    QVERIFY(solutionOf(run));
    QCOMPARE(*solutionOf(run), solution);
    // Nothing changes: the learner still types the answer, and a key typed still counts.
    QCOMPARE(run.currentGap(), gap);
    QCOMPARE(run.solvedCount(), solvedCount);
    QCOMPARE(run.isSolved(gap), solved);
    // In the solved case no key was pressed. In the others the key is still pending, and showing
    // the solution must not clear it.
    QCOMPARE(state.answerTyped, !solved);
}

void TestGapTextRun::reopenedWindowCountsItsOwnScreen_data()
{
    QTest::addColumn<int>("solvedAtClosing");
    QTest::newRow("two gaps solved at closing") << 2;
    QTest::newRow("nineteen gaps solved at closing") << 19;
}

void TestGapTextRun::reopenedWindowCountsItsOwnScreen()
{
    QFETCH(int, solvedAtClosing);
    GapTextState state;
    {
        // The inner scope is the window's life: the run is destroyed at its end, and the state
        // stays.
        GapTextRun firstOpening(state, Destination::Exercise4);
        firstOpening.start();
        solve(firstOpening, gapsFromTo(0, solvedAtClosing - 1));
        QCOMPARE(firstOpening.solvedCount(), solvedAtClosing);
    }
    GapTextRun reopened(state, Destination::Exercise4);
    QCOMPARE(solvedOnScreen(reopened), 0);
    // Until something is checked, the count is still that of the closed window, although the
    // screen shows no gap solved.
    QCOMPARE(reopened.solvedCount(), solvedAtClosing);
    // The answers of the last Start still hold before the next one.
    arriveIn(reopened, 0);
    QVERIFY(solutionOf(reopened));
    QCOMPARE(*solutionOf(reopened), u"Budapesttől"_s);

    for (int gap = 0; gap < GapCount; ++gap) {
        QCOMPARE(reopened.currentGap(), gap);
        // The first check counts anew from this screen. Adding to a carried 19 would give 20 and
        // complete the text after a single gap.
        const GapCheck check = confirm(reopened, gapAnswer(gap));
        // The count follows this screen, so it never passes 20 and completes with it.
        QCOMPARE(reopened.solvedCount(), gap + 1);
        QCOMPARE(outcomeOf(check), gap < GapCount - 1 ? Outcome::Accepted : Outcome::Complete);
        if (check.nextGap != GapCheck::NoGap)
            arriveIn(reopened, check.nextGap);
    }
}

void TestGapTextRun::reopenedAfterTypingChecksTheGapLeft()
{
    GapTextState state;
    {
        GapTextRun firstOpening(state, Destination::Exercise4);
        firstOpening.start();
        firstOpening.gapClicked();
        arriveIn(firstOpening, 5);
        firstOpening.keyPressed(); // "kutyáj", left without a check
    }
    GapTextRun reopened(state, Destination::Exercise4);
    // Gap 0 takes the focus as the window opens; gap 5, still current, now holds its stored
    // text.
    QVERIFY(reopened.enterGap());
    // The state still holds gap 5 and its pending key, which is why enterGap asked for a check in
    // a window where nothing has been typed.
    QCOMPARE(reopened.currentGap(), 5);
    const GapCheck check = reopened.check(designText(5));
    QCOMPARE(outcomeOf(check), Outcome::Rejected);
    // The rejection is for gap 5, so the focus has to go there and not stay in gap 0.
    QCOMPARE(check.gap, 5);
    arriveIn(reopened, 5);
    QCOMPARE(reopened.currentGap(), 5);
}

void TestGapTextRun::restart()
{
    GapTextState state;
    GapTextRun run(state, Destination::Exercise4);
    run.start();
    solve(run, gapsFromTo(0, GapCount - 1));
    QCOMPARE(run.solvedCount(), GapCount);
    arriveIn(run, 19);
    // Leaves a key unchecked on purpose. If Start did not clear it, the arrival in gap 0 below
    // would ask for a check and fail.
    run.keyPressed();

    run.start();
    QCOMPARE(run.solvedCount(), 0);
    QCOMPARE(solvedOnScreen(run), 0);
    // Start resets the count and the marks but not the position, which changes when the focus
    // arrives.
    QCOMPARE(run.currentGap(), 19); // until the focus arrives in gap 0
    for (int gap = 0; gap < GapCount; ++gap)
        QCOMPARE(run.startText(gap), baseWord(gap));
    // A restarted gap holds its base word with the small "a", not the design text "A kislányok".
    QCOMPARE(run.startText(13), u"a kislányok"_s);
    // The key was made before the gap got its base word again: the move to gap 0 checks
    // nothing.
    arriveIn(run, 0);
    solve(run, gapsFromTo(0, GapCount - 1));
    QCOMPARE(run.solvedCount(), GapCount);
}

void TestGapTextRun::theRecordGetsEachGapChecked()
{
    // Declared before the run so that it still exists when the run is destroyed, since that too
    // can be recorded.
    test::LearnerRecordDouble record;
    GapTextState state;
    {
        // Before the first Start there is nothing to compare with and nothing to record.
        GapTextRun run(state, Destination::Exercise4);
        arriveIn(run, 0);
        confirm(run, u"Budapesttől"_s);
        QVERIFY(record.calls.isEmpty());
        run.start();
        arriveIn(run, 16);
        // The record receives the tidied text: "  a  házukhoz " is logged as "a házukhoz".
        QCOMPARE(outcomeOf(confirm(run, u"  a  házukhoz "_s)), Outcome::Accepted);
        arriveIn(run, 17);
        QCOMPARE(outcomeOf(confirm(run, u"Nappalijuk"_s)), Outcome::Rejected);
        QCOMPARE(outcomeOf(confirm(run, u"nappalijuk"_s)), Outcome::Accepted);
        const QString rules16 = gapRuleKeys(16).join(u' ');
        const QString rules17 = gapRuleKeys(17).join(u' ');
        // An entry holds the gap counted from 1 with its answer, the verdict, the text typed, the
        // findings and the rule keys. The rejected and the corrected try in gap 17 are two entries
        // for the same item.
        QCOMPARE(record.calls,
            (QStringList{u"run 4 4"_s,
                u"answer 4 4 17:a házukhoz accepted a házukhoz [] [%1]"_s.arg(rules16),
                u"answer 4 4 18:nappalijuk rejected Nappalijuk [capitals] [%1]"_s.arg(rules17),
                u"answer 4 4 18:nappalijuk accepted-after-wrong-try nappalijuk [] [%1]"_s.arg(
                    rules17)}));

        // The last gap completes the run; Next again on a solved gap records nothing more.
        record.calls.clear();
        QList<int> rest = gapsFromTo(0, GapCount - 1);
        rest.removeAll(16);
        rest.removeAll(17);
        solve(run, rest);
        // Eighteen gaps were left after 16 and 17, and the completion adds one more call: 20 - 2 +
        // 1 = 19.
        QCOMPARE(record.calls.size(), GapCount - 2 + 1);
        QCOMPARE(record.calls.constLast(), u"completed"_s);
        confirm(run, gapAnswer(run.currentGap()));
        // The size is unchanged, so neither a second answer nor a second completion was logged.
        QCOMPARE(record.calls.size(), GapCount - 2 + 1);
    }
    // The run was completed: the window's going abandons nothing.
    QCOMPARE(record.calls.count(u"abandoned"_s), 0);

    // A reopened window checks against the last Start's answers, outside any run.
    record.calls.clear();
    GapTextRun reopened(state, Destination::Exercise4);
    arriveIn(reopened, 0);
    // The answer is still judged and accepted, because the state keeps the answers although no new
    // run was started.
    QCOMPARE(outcomeOf(confirm(reopened, u"Budapesttől"_s)), Outcome::Accepted);
    QVERIFY(record.calls.isEmpty());
}

void TestGapTextRun::runsEndAsTheLearnerLeavesThem()
{
    test::LearnerRecordDouble record;
    GapTextState state;
    {
        GapTextRun run(state, Destination::Exercise4);
        run.start();
        run.start();
        // A second Start first closes the open run as abandoned and then begins another; the order
        // of the calls matters.
        QCOMPARE(record.calls, (QStringList{u"run 4 4"_s, u"abandoned"_s, u"run 4 4"_s}));
    }
    // Destroying the run object ends the second run in the same way, so two runs leave two
    // abandoned entries.
    QCOMPARE(record.calls.constLast(), u"abandoned"_s);
    QCOMPARE(record.calls.count(u"abandoned"_s), 2);
}

QTEST_GUILESS_MAIN(TestGapTextRun)
#include "tst_gap_text_run.moc"
