/*
 * Plays whole passes of the exercise as a learner would: Start, an answer for each item shown,
 * wrong tries, Plus, switching and closing the window. A MissingWordPass works on a
 * MissingWordState that the caller owns, so counts, current item and emptied rests outlive the
 * pass object, and several tests build a second pass on the same state. Start has to come before
 * any check, and each accepted answer hands over the next item until the pass completes. Draws are
 * random, so helpers answer whatever is on show, and a fixed seed makes the order repeatable. The
 * last tests listen through a record double to the calls a pass sends out.
 */
#include "core/destination.h"
#include "core/random_choice.h"
#include "core/spelling_rules.h"
#include "exercises/missing_word/missing_word_material.h"
#include "exercises/missing_word/missing_word_pass.h"
#include "exercises/missing_word/missing_word_rules.h"
#include "exercises/missing_word/sentence_record.h"
#include "learner_record_double.h"

#include <QSet>
#include <QTest>

using namespace zumpo;
using namespace Qt::Literals::StringLiterals;

namespace
{

// Returns a reference into the constant table, which stays untouched while the lists in the state
// are emptied item by item.
const MissingWordItem &item(int i)
{
    return MissingWordItems[std::size_t(i)];
}

// The box as the learner leaves it for a right answer: the presented space, then the answer.
QString rightBox(int i)
{
    return u' ' + item(i).answer.toString();
}

// A failing QCOMPARE leaves only this helper, not the test that called it. The failure is still
// recorded, but the caller runs on.
void compareLine(const SentenceItem &line, int i)
{
    QCOMPARE(line.index, i);
    QCOMPARE(line.opening, item(i).sentenceStart.toString());
    QCOMPARE(line.word, item(i).word.toString());
    QCOMPARE(line.rest, item(i).sentenceEnd.toString());
}

// The accepted answer ended the pass.
bool endsThePass(const AnswerOutcome &outcome)
{
    return isAccepted(outcome.verdict) && outcome.advance == Advance::Complete;
}

// The accepted answer brought the next item.
bool goesOn(const AnswerOutcome &outcome)
{
    // The presence of the next item is part of the condition, so callers may dereference
    // outcome.next once this has returned true.
    return isAccepted(outcome.verdict) && outcome.advance == Advance::ItemDrawn && outcome.next;
}

// The sentence the log gains for an accepted answer.
QString logged(const AnswerOutcome &outcome)
{
    // Only an accepted answer carries its item, so a rejected or unchecked one gives an empty
    // string.
    if (!outcome.item)
        return {};
    // The sentence is built from the copy in the outcome. In the state the rest of this item is
    // already empty by now.
    return logLine(outcome.item->opening, outcome.answer, outcome.item->rest);
}

// Asks the pass which item to solve instead of reading the index from the state, because before
// the first Start there is none to name.
QString solutionOf(const MissingWordPass &pass)
{
    return solutionText(pass.lists(), pass.solutionItem());
}

// Answers every item on show rightly until the pass ends; the items in the order shown.
// The first item is the one Start presented.
QList<int> answerToTheEnd(MissingWordPass &pass, MissingWordState &state, SentenceItem onShow)
{
    // An empty list stands for failure. A real pass shows at least one item, so callers notice it
    // by comparing the size.
    QList<int> order;
    // Allows 34 rounds, one more than there are items, so a pass that never completes ends in an
    // empty list and not in an endless loop.
    for (int step = 0; step <= ItemCount; ++step) {
        order << onShow.index;
        // The state and the item handed out must agree, or the answer would be checked against a
        // different sentence from the one shown.
        if (state.itemIndex != onShow.index)
            return {};
        const AnswerOutcome outcome = pass.check(rightBox(onShow.index), onShow.opening);
        if (endsThePass(outcome))
            return order;
        if (!goesOn(outcome))
            return {};
        onShow = *outcome.next;
    }
    return {};
}

// Answers rightly until the item given is on show; false when the pass ends first.
bool advanceTo(MissingWordPass &pass, SentenceItem &onShow, int index)
{
    // The order is random, so the wanted item may come first or last. It must lie in the range of
    // the running pass. On return onShow holds the item that is waiting for an answer.
    for (int step = 0; step < ItemCount && onShow.index != index; ++step) {
        const AnswerOutcome outcome = pass.check(rightBox(onShow.index), onShow.opening);
        if (!goesOn(outcome))
            return false;
        onShow = *outcome.next;
    }
    return onShow.index == index;
}

} // namespace

class TestMissingWordPass : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls init before each test function and each of its rows, so every one starts from
    // the same draws, whichever ran before it.
    void init() { seedRandom(4711); }

    void wholePass_data();
    void wholePass();
    void wrongAnswerAsksAgain_data();
    void wrongAnswerAsksAgain();
    void pronounCapital_data();
    void pronounCapital();
    void reopeningMidPass_data();
    void reopeningMidPass();
    void inertUnderOtherCode();
    void theRecordGetsEachCheckedAnswer();
    void passesEndAsTheLearnerLeavesThem_data();
    void passesEndAsTheLearnerLeavesThem();
    void theInertWindowRecordsNothing();
};

void TestMissingWordPass::wholePass_data()
{
    // The value carries two facts: zero presses Plus on an untouched state, while a positive
    // number first starts a standard pass and answers that many items.
    QTest::addColumn<int>("answeredBeforePlus"); // -1: no Plus
    QTest::addColumn<bool>("extended");
    QTest::newRow("standard") << -1 << false;
    QTest::newRow("Plus before the first Start") << 0 << true;
    QTest::newRow("Plus after three items of a standard pass") << 3 << true;
}

void TestMissingWordPass::wholePass()
{
    QFETCH(int, answeredBeforePlus);
    QFETCH(bool, extended);
    MissingWordState state;
    MissingWordPass pass(state, Destination::Exercise2);
    QVERIFY(pass.presentsItems());
    QVERIFY(!pass.passRunning());
    QCOMPARE(solutionOf(pass), QString()); // nothing to name before the first Start
    // Skipped for -1 and for 0; only the row with three answers has a pass under way when Plus
    // comes.
    if (answeredBeforePlus > 0) {
        QVERIFY(!pass.extended());
        const std::optional<SentenceItem> standard = pass.start();
        QVERIFY(standard);
        SentenceItem onShow = *standard;
        for (int i = 0; i < answeredBeforePlus; ++i) {
            const AnswerOutcome outcome = pass.check(rightBox(onShow.index), onShow.opening);
            QCOMPARE(outcome.verdict, Verdict::Accepted);
            QVERIFY(goesOn(outcome));
            onShow = *outcome.next;
        }
    }
    if (answeredBeforePlus >= 0) {
        pass.switchToExtendedSet();
        // The pass under way is given up: nothing to answer until the next Start.
        QVERIFY(!pass.passRunning());
        // Both counters at zero mean that no pass is stored, so the next Start begins a new one
        // and does not continue the three items answered before.
        QCOMPARE(state.shownCount, 0);
        QCOMPARE(state.itemLimit, 0);
        // Even the right answer to the item last shown is ignored now.
        QCOMPARE(pass.check(rightBox(state.itemIndex), QString()).verdict, Verdict::NotChecked);
    }

    QCOMPARE(pass.extended(), extended);
    const std::optional<SentenceItem> started = pass.start();
    QVERIFY(started);
    QVERIFY(pass.passRunning());
    const int size = extended ? ExtendedRange.size() : StandardRange.size();
    QCOMPARE(state.itemLimit, size);
    // Start itself draws the first item, so the count is 1 before anything has been answered.
    QCOMPARE(state.shownCount, 1);

    SentenceItem onShow = *started;
    QList<int> order;
    QStringList log;
    // Counting from 1 lets step be compared directly with shownCount, which includes the item on
    // show.
    for (int step = 1; step <= size; ++step) {
        const int i = onShow.index;
        compareLine(onShow, i);
        QCOMPARE(state.itemIndex, i);
        QCOMPARE(state.shownCount, step);
        // Has to be asked before the check, since an accepted answer moves the pass on to another
        // item.
        QCOMPARE(solutionOf(pass),
            isPronounChoiceItem(i) ? u"Nekik/\u00D6n\u00F6knek"_s : item(i).answer.toString());
        order << i;
        const AnswerOutcome outcome = pass.check(rightBox(i), onShow.opening);
        // No correction is due on either kind: pronouns already come with their capital, and
        // suffix answers stand behind an opening.
        QVERIFY(!outcome.capitalWarning);
        log << logged(outcome);
        // The emptied rest is what keeps an item from being drawn again in this pass. The index
        // was saved before the check because the state may already point to the next item.
        QVERIFY(state.sentenceEndList[std::size_t(i)].isEmpty());
        QCOMPARE(outcome.verdict, Verdict::Accepted);
        // Only the last answer completes the pass, and it brings no further item. In a standard
        // pass that is step 16, in an extended one step 33.
        if (step < size) {
            QVERIFY(goesOn(outcome));
            onShow = *outcome.next;
        } else {
            QVERIFY(endsThePass(outcome));
            QVERIFY(!outcome.next);
        }
    }
    // No index came twice. As all of them also lie below size, each item of the range was shown
    // exactly once.
    QCOMPARE(QSet<int>(order.begin(), order.end()).size(), size);
    for (const int i : order)
        QVERIFY(i >= 0 && i < size);
    for (qsizetype k = 0; k < order.size(); ++k) {
        const MissingWordItem &done = item(order.at(k));
        const bool bare = done.sentenceEnd == u"." || done.sentenceEnd == u"?";
        // The expected line is put together by hand, so logLine is not tested against itself. A
        // bare mark follows the answer directly; a longer rest gets one space before it.
        QCOMPARE(log.at(k),
            done.sentenceStart.toString() + u' ' + done.answer.toString()
                + (bare ? QString() : u" "_s) + done.sentenceEnd.toString());
    }

    // The end resets the pass at once, so that Restart begins a whole new one.
    QVERIFY(!pass.passRunning());
    QCOMPARE(state.shownCount, 0);
    QCOMPARE(state.itemLimit, 0);
    // The last item's right answer would be accepted in a running pass, so NotChecked here comes
    // from the pass being over.
    QCOMPARE(pass.check(rightBox(order.last()), QString()).verdict, Verdict::NotChecked);
    QCOMPARE(pass.extended(), extended);
    const std::optional<SentenceItem> restarted = pass.start();
    QVERIFY(restarted);
    // The first pass emptied the rests of its items. Reaching the full size again shows that Start
    // restored them.
    QCOMPARE(answerToTheEnd(pass, state, *restarted).size(), size);
}

// All rows are answers to item 0, "Nekünk nincs kert___.", whose right form is "kertünk".
void TestMissingWordPass::wrongAnswerAsksAgain_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("collapsed");
    // What the wrong-answer box adds: the first mistake the answer shows, or nothing.
    QTest::addColumn<QString>("diagnosis");
    QTest::newRow("capital K: no correction behind an opening")
        << u" Kertünk"_s << u" Kertünk"_s << u"Check the capital letters: \"k\", not \"K\"."_s;
    QTest::newRow("space inside") << u" kert ünk"_s << u" kert ünk"_s
                                  << u"Write the word without the space inside it."_s;
    // Runs shrink to one space each, but the outer ones stay in the box: two in front, four inside
    // and two behind become one each.
    QTest::newRow("run of spaces inside") << u"  kert    ünk  "_s << u" kert ünk "_s
                                          << u"Write the word without the space inside it."_s;
    // Also the accents alone, but the rule behind it comes first.
    QTest::newRow("u for ü: vowel harmony")
        << u" kertunk"_s << u" kertunk"_s
        << u"Vowel harmony: \"kert\" takes endings with front vowels (e, ö, ü): \"ü\", not \"u\"."_s;
    QTest::newRow("the word alone")
        << u" kert"_s << u" kert"_s << u"The ending for \"our\" is missing after \"kert\"."_s;
    // An empty box is rejected like a wrong answer, but there is nothing in it to explain.
    QTest::newRow("empty") << QString() << QString() << QString();
}

void TestMissingWordPass::wrongAnswerAsksAgain()
{
    QFETCH(QString, box);
    QFETCH(QString, collapsed);
    QFETCH(QString, diagnosis);
    MissingWordState state;
    MissingWordPass pass(state, Destination::Exercise2);
    SentenceItem onShow = *pass.start();
    QVERIFY(advanceTo(pass, onShow, 0));
    // How many items came before item 0 depends on the draw, so the count is remembered and
    // compared, not written as a number.
    const int shown = state.shownCount;

    // The second round shows that a repeated mistake gets the same outcome as the first and leaves
    // the same state.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const AnswerOutcome wrong = pass.check(box, onShow.opening);
        QCOMPARE(wrong.verdict, Verdict::Rejected);
        QCOMPARE(wrong.collapsedAnswer, collapsed);
        // Behind an opening the box receives only the collapsed text. With an empty opening it
        // would be trimmed and capitalized as well.
        QCOMPARE(wrong.boxText, collapsed);
        QVERIFY(!wrong.capitalWarning);
        QVERIFY(!wrong.item);
        QVERIFY(!wrong.next);
        // value(0) gives a default element when the list is empty, so the row without a diagnosis
        // compares against an empty text and does not read past the end.
        QCOMPARE(wrong.diagnosis.value(0).text, diagnosis);
        // The item stays on show and wrong tries are not counted.
        QCOMPARE(state.itemIndex, 0);
        QCOMPARE(state.shownCount, shown);
        // The rest must still be there: if a wrong try emptied it, the item would count as done.
        QCOMPARE(state.sentenceEndList[0], u"."_s);
    }

    // Right after the wrong tries; the next item starts without one.
    const AnswerOutcome right = pass.check(u" kertünk   "_s, onShow.opening);
    // The verdict remembers that there were wrong tries, but not how many; two lead to the same
    // value as one.
    QCOMPARE(right.verdict, Verdict::AcceptedAfterWrongTry);
    QCOMPARE(right.collapsedAnswer, u" kertünk "_s);
    QCOMPARE(logged(right), u"Nekünk nincs kertünk."_s);
    // Needs an item after item 0, which holds as long as the seed does not draw item 0 last. A
    // changed seed could make this fail without any change in the pass.
    QVERIFY(right.next && right.next->index != 0);
    QCOMPARE(state.shownCount, shown + 1);
    const SentenceItem next = *right.next;
    // A plain Accepted shows that the memory of wrong tries ended with the item they belonged to.
    QCOMPARE(pass.check(rightBox(next.index), next.opening).verdict, Verdict::Accepted);
}

void TestMissingWordPass::pronounCapital_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("opening"); // what the opening box holds at Next
    QTest::addColumn<QString>("box");
    QTest::addColumn<bool>("warned");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("checked");
    // What decides about the correction is whether the opening box is empty at the check, not
    // which kind of item is on show. The warning says that a small letter was raised; it says
    // nothing about whether the answer is right.
    QTest::newRow("8 small letter")
        << 8 << QString() << u" nektek"_s << true << true << u"Nektek"_s;
    QTest::newRow("8 capital") << 8 << QString() << u" Nektek"_s << false << true << u"Nektek"_s;
    QTest::newRow("8 spaces around")
        << 8 << QString() << u"   nektek  "_s << true << true << u"Nektek"_s;
    // The letter is corrected before the answer is judged, so a wrong pronoun gets both the
    // warning and the rejection.
    QTest::newRow("8 wrong pronoun")
        << 8 << QString() << u" nekik"_s << true << false << u"Nekik"_s;
    // A lone space is trimmed to nothing, so there is no letter to raise and no warning.
    QTest::newRow("8 nothing typed") << 8 << QString() << u" "_s << false << false << QString();
    QTest::newRow("10 Nekik") << 10 << QString() << u" Nekik"_s << false << true << u"Nekik"_s;
    QTest::newRow("10 önöknek") << 10 << QString() << u" önöknek"_s << true << true << u"Önöknek"_s;
    QTest::newRow("10 Nektek") << 10 << QString() << u" Nektek"_s << false << false << u"Nektek"_s;
    QTest::newRow("11 nekik") << 11 << QString() << u"nekik"_s << true << true << u"Nekik"_s;
    // The capital of ő is Ő, a different letter from Ö, so the corrected text still does not match
    // "Önöknek".
    QTest::newRow("12 őnöknek: double acute capital")
        << 12 << QString() << u" őnöknek"_s << true << false << u"Őnöknek"_s;
    // The emptied opening box turns a right suffix into "Kertünk", and that capital makes it
    // wrong.
    QTest::newRow("0 opening emptied by the learner")
        << 0 << QString() << u" kertünk"_s << true << false << u"Kertünk"_s;
    // Any text in the opening box switches the correction off, so the small letter and the leading
    // space stay and the pronoun is rejected.
    QTest::newRow("8 opening typed in by the learner")
        << 8 << u"Hm"_s << u" nektek"_s << false << false << u" nektek"_s;
}

void TestMissingWordPass::pronounCapital()
{
    QFETCH(int, index);
    QFETCH(QString, opening);
    QFETCH(QString, box);
    QFETCH(bool, warned);
    QFETCH(bool, accepted);
    QFETCH(QString, checked);
    MissingWordState state;
    MissingWordPass pass(state, Destination::Exercise2);
    SentenceItem onShow = *pass.start();
    QVERIFY(advanceTo(pass, onShow, index));

    // The opening comes from the row and not from the item, since the learner can change that box.
    const AnswerOutcome outcome = pass.check(box, opening);
    QCOMPARE(outcome.capitalWarning, warned);
    QCOMPARE(outcome.boxText, checked);
    QCOMPARE(outcome.verdict, accepted ? Verdict::Accepted : Verdict::Rejected);
    if (accepted) {
        // The log holds the pronoun as corrected, whichever of the two was typed.
        QCOMPARE(logged(outcome), u' ' + checked + u' ' + item(index).sentenceEnd.toString());
        QVERIFY(state.sentenceEndList[std::size_t(index)].isEmpty());
    } else {
        // A rejected item remains the current one and keeps its rest, so it can be answered again.
        QCOMPARE(state.itemIndex, index);
        QVERIFY(!state.sentenceEndList[std::size_t(index)].isEmpty());
    }
}

void TestMissingWordPass::reopeningMidPass_data()
{
    QTest::addColumn<bool>("extended");
    QTest::addColumn<int>("answered"); // before the window closes, the next item on show
    QTest::addColumn<int>("left"); // items the pass presents after the reopening
    // After five answers the sixth item is on show and the count stands at 6. The new Start raises
    // it to 7, which leaves numbers 7 to 16, ten items.
    QTest::newRow("standard after five") << false << 5 << 10;
    // With 15 answered the count is already at the limit of 16. It stays there, and a single item
    // remains.
    QTest::newRow("standard on its last item") << false << 15 << 1;
    QTest::newRow("extended after ten") << true << 10 << 22;
}

void TestMissingWordPass::reopeningMidPass()
{
    QFETCH(bool, extended);
    QFETCH(int, answered);
    QFETCH(int, left);
    MissingWordState state;
    {
        // The inner block destroys this pass before the second one is built, as when a window
        // closes. Only the state, declared outside, lives on.
        MissingWordPass first(state, Destination::Exercise2);
        if (extended)
            first.switchToExtendedSet();
        SentenceItem onShow = *first.start();
        for (int i = 0; i < answered; ++i) {
            const AnswerOutcome outcome = first.check(rightBox(onShow.index), onShow.opening);
            QCOMPARE(outcome.verdict, Verdict::Accepted);
            // There is always a next item here, because each row answers fewer items than its
            // range holds.
            onShow = *outcome.next;
        }
        QCOMPARE(state.shownCount, answered + 1);
    }

    // The window's controls are new, the pass's values are not.
    MissingWordPass reopened(state, Destination::Exercise2);
    // Whether a pass is running belongs to the object, not to the state, so a new object waits for
    // Start although the state still holds a pass half done.
    QVERIFY(!reopened.passRunning());
    // The choice of the extended set does live in the state and comes back with it.
    QCOMPARE(reopened.extended(), extended);
    const AnswerOutcome beforeStart = reopened.check(rightBox(state.itemIndex), QString());
    QCOMPARE(beforeStart.verdict, Verdict::NotChecked);
    QVERIFY(!beforeStart.capitalWarning);

    const std::optional<SentenceItem> started = reopened.start();
    QCOMPARE(reopened.extended(), extended);
    QVERIFY(started);
    // The item on show at the closing is drawn anew, but counted only once.
    const int size = extended ? ExtendedRange.size() : StandardRange.size();
    // For the three rows this gives 16 - 10 + 1 = 7, 16 - 1 + 1 = 16 and 33 - 22 + 1 = 12.
    QCOMPARE(state.shownCount, size - left + 1);
    const QList<int> order = answerToTheEnd(reopened, state, *started);
    QCOMPARE(order.size(), left);
    QCOMPARE(QSet<int>(order.begin(), order.end()).size(), left);

    // Once the continued pass has completed, Start gives a whole one again.
    const std::optional<SentenceItem> next = reopened.start();
    QCOMPARE(answerToTheEnd(reopened, state, *next).size(), size);
}

void TestMissingWordPass::inertUnderOtherCode()
{
    MissingWordState state;
    {
        // An earlier opening for exercise 2 left another item on show.
        MissingWordPass sentences(state, Destination::Exercise2);
        SentenceItem onShow = *sentences.start();
        // Item 0 must not be the one left on show, or the later check that Start sets the index to
        // 0 would prove nothing. An answered item does not come again in the same pass, so one
        // round is enough.
        while (onShow.index == 0)
            onShow = *sentences.check(rightBox(0), onShow.opening).next;
        QVERIFY(state.itemIndex != 0);
    }
    // The new pass takes over the same state, with the other item still stored as current.
    MissingWordPass pass(state, Destination::Exercise3);
    QVERIFY(!pass.presentsItems());
    QCOMPARE(pass.destination(), Destination::Exercise3);
    QCOMPARE(pass.check(u" nektek"_s, QString()).verdict, Verdict::NotChecked);

    pass.switchToExtendedSet();
    QVERIFY(pass.extended());
    // Start presents no sentence under this destination, yet it has effects: the pass counts as
    // running, the limit becomes 33 and item 0 becomes the current one.
    QVERIFY(!pass.start());
    QVERIFY(pass.passRunning());
    QCOMPARE(state.itemLimit, ExtendedRange.size());
    QCOMPARE(state.itemIndex, 0);
    // Kept so that the matching answer further down can be shown not to advance the count.
    const int shown = state.shownCount;
    QCOMPARE(solutionOf(pass), u"kertünk"_s);

    // Next still checks against item 0: the empty opening box asks for a capital.
    const AnswerOutcome warned = pass.check(u"  kert  ünk"_s, QString());
    QVERIFY(warned.capitalWarning);
    QCOMPARE(warned.collapsedAnswer, u" kert ünk"_s);
    QCOMPARE(warned.boxText, u"Kert ünk"_s);
    QCOMPARE(warned.verdict, Verdict::Rejected);
    // Under exercise 2 a space inside the word is explained to the learner; here the rejection
    // comes without a reason.
    QVERIFY(warned.diagnosis.isEmpty());

    // A match changes nothing at all.
    const AnswerOutcome match = pass.check(u" kertünk"_s, u"Nekünk nincs"_s);
    QCOMPARE(match.verdict, Verdict::NotChecked);
    QVERIFY(!match.item);
    QVERIFY(!match.next);
    QCOMPARE(state.sentenceEndList[0], u"."_s);
    QCOMPARE(state.shownCount, shown);
    QVERIFY(pass.passRunning());

    // "&2" turns the window into exercise 2, standard variant, ready for a Start.
    pass.switchTo(Destination::Exercise2);
    QCOMPARE(pass.destination(), Destination::Exercise2);
    QVERIFY(pass.presentsItems());
    QVERIFY(!pass.extended());
    QVERIFY(!pass.passRunning());
    QCOMPARE(pass.check(u" kertünk"_s, u"Nekünk nincs"_s).verdict, Verdict::NotChecked);
    const std::optional<SentenceItem> sentences = pass.start();
    QVERIFY(sentences);
    // Sixteen items in full show that nothing of the earlier passes on this state is carried into
    // the new one.
    QCOMPARE(answerToTheEnd(pass, state, *sentences).size(), StandardRange.size());
}

namespace
{

// The record double's line of one answer to item i.
QString answerLine(const QString &variant, int i, const QString &verdict, const QString &typed,
    const QString &kinds)
{
    const RecordItem item = sentenceRecordItem(i);
    // Variant and number are filled in one at a time, the number because it is no string; the last
    // call fills the five remaining places together. A right answer to item 0 gives "answer 2 2
    // 1:Nekünk nincs kert___. accepted kertünk [] [harmony other-person]".
    return u"answer 2 %1 %2:%3 %4 %5 [%6] [%7]"_s.arg(variant)
        .arg(item.number)
        .arg(item.text, verdict, typed, kinds, sentenceRuleKeys(i).join(u' '));
}

QString shownLine(int i)
{
    return u"shown %1:%2"_s.arg(i + 1).arg(sentenceRecordItem(i).text);
}

} // namespace

void TestMissingWordPass::theRecordGetsEachCheckedAnswer()
{
    // Replaces the seed set by init, so this test has a draw order of its own.
    seedRandom(7);
    // Declared before the pass, so it is destroyed after it and is still there when the pass
    // reports its end.
    test::LearnerRecordDouble record;
    MissingWordState state;
    MissingWordPass pass(state, Destination::Exercise2);
    std::optional<SentenceItem> onShow = pass.start();
    QVERIFY(onShow);
    // Up to the first suffix item and the first pronoun item, each answered wrong, then right.
    QStringList expected{u"run 2 2"_s};
    bool suffixMissed = false;
    bool pronounMissed = false;
    // Ends as soon as both kinds have been missed once. The bound of 16 stops it if one kind never
    // turns up.
    for (int step = 0; step < StandardRange.size() && !(suffixMissed && pronounMissed); ++step) {
        const int i = onShow->index;
        expected << shownLine(i);
        // An empty opening is what marks a pronoun item here.
        const bool pronoun = onShow->opening.isEmpty();
        if (pronoun && !pronounMissed) {
            // "Nekiek": a letter too many; the capital is the box's, not a mistake.
            QCOMPARE(pass.check(u" nekiek"_s, onShow->opening).verdict, Verdict::Rejected);
            expected << answerLine(
                u"2"_s, i, u"rejected"_s, u"Nekiek"_s, SpellingKind::Letter.key.toString());
            pronounMissed = true;
        } else if (!pronoun && !suffixMissed) {
            // Raises only the first letter, as in "Kertünk". The opening is filled, so the box
            // does not correct it and the record gets the kind for capitals.
            const QString capital
                = item(i).answer.toString().left(1).toUpper() + item(i).answer.toString().mid(1);
            QCOMPARE(pass.check(capital, onShow->opening).verdict, Verdict::Rejected);
            expected << answerLine(u"2"_s, i, u"rejected"_s, capital, u"capitals"_s);
            suffixMissed = true;
        } else {
            const AnswerOutcome outcome = pass.check(rightBox(i), onShow->opening);
            QCOMPARE(outcome.verdict, Verdict::Accepted);
            expected << answerLine(u"2"_s, i, u"accepted"_s, item(i).answer.toString(), QString());
            onShow = outcome.next;
            // These items were answered rightly at once, so the second answer below, meant for the
            // missed ones, must be skipped.
            continue;
        }
        const AnswerOutcome outcome = pass.check(rightBox(i), onShow->opening);
        QCOMPARE(outcome.verdict, Verdict::AcceptedAfterWrongTry);
        expected << answerLine(
            u"2"_s, i, u"accepted-after-wrong-try"_s, item(i).answer.toString(), QString());
        onShow = outcome.next;
    }
    QVERIFY(suffixMissed && pronounMissed);
    // Only the beginning is compared: the item now on show has already been reported, while its
    // expected line would be added at the start of another round.
    QCOMPARE(record.calls.mid(0, expected.size()), expected);

    // The last answer of the pass, then its end.
    record.calls.clear();
    // Needs at least one item still on show after the loop, which the seed provides.
    QCOMPARE(answerToTheEnd(pass, state, *onShow).isEmpty(), false);
    QCOMPARE(record.calls.constLast(), u"completed"_s);
    QCOMPARE(record.calls.count(u"completed"_s), 1);
    // The last answer is reported before the end, with nothing between them, so no further item is
    // announced once the pass is complete.
    QVERIFY(record.calls.at(record.calls.size() - 2).startsWith(u"answer 2 2 "_s));
}

void TestMissingWordPass::passesEndAsTheLearnerLeavesThem_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Plus") << u"Plus"_s;
    QTest::newRow("2") << u"2"_s;
    QTest::newRow("Restart") << u"Restart"_s;
    QTest::newRow("the window goes") << u"window"_s;
}

void TestMissingWordPass::passesEndAsTheLearnerLeavesThem()
{
    QFETCH(QString, how);
    test::LearnerRecordDouble record;
    MissingWordState state;
    // Held by pointer so that the test can choose when the pass is destroyed, which stands for
    // closing the window.
    auto pass = std::make_unique<MissingWordPass>(state, Destination::Exercise2);
    pass->start();
    if (how == u"Plus"_s)
        pass->switchToExtendedSet();
    else if (how == u"2"_s)
        pass->switchTo(Destination::Exercise2);
    else if (how == u"Restart"_s)
        pass->start();
    else
        pass.reset();
    // Start has produced two calls, the run and the first item shown, so the abandonment is the
    // third. value returns an empty string if it never came.
    QCOMPARE(record.calls.value(2), u"abandoned"_s);
    pass.reset();
    // After Restart a second pass is running, and destroying it adds a second abandonment. In the
    // other rows no pass runs any more, so destruction adds none.
    QCOMPARE(record.calls.count(u"abandoned"_s), how == u"Restart"_s ? 2 : 1);
    if (how == u"Plus"_s) {
        // The extended pass is a variant of its own.
        auto extended = std::make_unique<MissingWordPass>(state, Destination::Exercise2);
        extended->start();
        // The calls so far are run, shown and abandoned, so index 3 is the next run. The new
        // object is extended without another Plus because the state kept that choice.
        QCOMPARE(record.calls.value(3), u"run 2 2+"_s);
    }
}

void TestMissingWordPass::theInertWindowRecordsNothing()
{
    test::LearnerRecordDouble record;
    MissingWordState state;
    {
        MissingWordPass pass(state, Destination::Exercise3);
        pass.start();
        // The rejection shows that the answer really was checked, so the empty record is not due
        // to a check that never took place.
        QCOMPARE(pass.check(u"x"_s, QString()).verdict, Verdict::Rejected);
    }
    // Looked at after the block has closed, so the end of the pass object is covered too: it
    // reports no abandonment.
    QVERIFY(record.calls.isEmpty());
}

QTEST_GUILESS_MAIN(TestMissingWordPass)
#include "tst_missing_word_pass.moc"
