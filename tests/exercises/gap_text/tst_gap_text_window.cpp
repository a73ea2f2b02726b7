/*
 * Drives the gap-filling exercise window with simulated mouse and key events, then compares the
 * boxes, the focus, the session and the recorded messages with what a learner should meet. Qt Test
 * runs init() and cleanup() around each test and each data row, so a run starts with a reset
 * session, an empty recorder and a newly opened window. The helpers click() and press() let the
 * event loop turn after each action, because the window reacts to focus changes through queued
 * handlers. Tests that close and reopen the window within one run keep the session, and so show
 * which state outlives the window.
 */
#include "app/navigation.h"
#include "app/session.h"
#include "core/app_values.h"
#include "exercises/gap_text/gap_text_material.h"
#include "exercises/gap_text/gap_text_window.h"
#include "message_recorder.h"
#include "typing.h"
#include "ui/geometry.h"
#include "ui/message_service.h"
#include "ui/text_box.h"
#include "window_helpers.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// The spans travel in a QList as a test data column, and QTest takes a column type only if the
// meta-type system knows it. The macro has to stand at global scope, before the first use of that
// list type.
Q_DECLARE_METATYPE(zumpo::AnswerSpan)

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using zumpo::testing::activateAndWait;
using zumpo::testing::openExercise;
using zumpo::testing::openWindow;
using zumpo::testing::removeAllWindows;
using zumpo::testing::typeText;
using Kind = MessageRecorder::Entry::Kind;

namespace
{

const QColor Blue(0, 0, 255);
const QColor Cyan(0, 255, 255);

// The queued focus handlers run once the event loop turns.
void settle()
{
    // One turn may not be enough: a handler that runs in it can move the focus or post more
    // events.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// This is the focus of the whole application, null while none of its windows is active. Tests that
// open another window must therefore activate the exercise again before they use press().
QWidget *focused()
{
    return QApplication::focusWidget();
}

} // namespace

// A slot named like a test with _data added supplies its rows; the test reads them with QFETCH.
// The focus tests need a platform on which windows can become active.
class TestGapTextWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void opensWithStoredTextsAndGapZeroFocused();
    void tabOrderRunsThroughTheGapsFirst();
    void nextAndSolutionWaitForTheFirstStart();
    void startShowsBlueBaseWords();
    void startAfterTypingChecksNothing();
    void returningToTheWindowIsNoMoveIntoAGap();
    void wrongAnswerKeepsTheGap_data();
    void wrongAnswerKeepsTheGap();
    void rightAnswerWithEnterMovesOn_data();
    void rightAnswerWithEnterMovesOn();
    void leavingAGapAfterTypingChecksIt_data();
    void leavingAGapAfterTypingChecksIt();
    void buttonOrPieceStartsNoCheck_data();
    void buttonOrPieceStartsNoCheck();
    void onlyAKeySinceTheLastCheckStartsACheck_data();
    void onlyAKeySinceTheLastCheckStartsACheck();
    void confirmingAfterClickingIntoTheGapAgain_data();
    void confirmingAfterClickingIntoTheGapAgain();
    void extraSpaces_data();
    void extraSpaces();
    void veryLongTextCollapses();
    void gap13TakesItsCapital_data();
    void gap13TakesItsCapital();
    void solutionShowsTheAnswerAndChangesNothing();
    void hungarianKeysInAGapOnly();
    void completionAndRestart();
    void reopenedWindowShowsStoredTexts();
    void reopenedAfterTypingChecksTheLeftGap();
    void reopenedScreenCompletesWhenAllItsGapsAreSolved();

private:
    GapTextWindow *open();
    void closeWindows();
    // Indexes count from 0, while the accessible names count from 1: gap(0) is announced as "Gap
    // 1: Budapest".
    TextBox *gap(int index) const { return m_window->gaps.at(std::size_t(index)); }
    void click(QWidget *widget);
    void press(int key);
    void start();
    // Clicks into the gap, replaces its text by typing and leaves the keys unconfirmed.
    void typeInto(int index, const QString &text);
    void solveWithEnter(int index);
    bool isSolvedLook(int index) const;

    // A rejected answer leaves two entries here, a beep and then the message, so tests expect 2
    // entries but a beepCount() of 1.
    std::unique_ptr<MessageRecorder> m_recorder;
    // Tests that reopen the exercise must assign the result of open() here, since gap() and the
    // other helpers work on this pointer.
    GapTextWindow *m_window = nullptr;
};

// The values, texts and session are reset before the window opens, because the arrival in gap 0
// already acts on the session: a leftover typed answer would be checked at once. The recorder also
// comes first, so that messages raised while opening are caught.
void TestGapTextWindow::init()
{
    resetAppValues();
    initMessageTexts();
    resetSession();
    m_recorder = std::make_unique<MessageRecorder>();
    m_window = open();
    QVERIFY(m_window);
}

// The window goes first, while the recorder still exists to take whatever the closing sets off.
void TestGapTextWindow::cleanup()
{
    closeWindows();
    m_window = nullptr;
    m_recorder.reset();
}

// Resets nothing, so a second call within a test meets the session that the closed window left
// behind. The callers check the result for null.
GapTextWindow *TestGapTextWindow::open()
{
    GapTextWindow *window = openExercise<GapTextWindow>(Destination::Exercise4);
    // The queued arrival in gap 0 has run before the test goes on.
    settle();
    return window;
}

void TestGapTextWindow::closeWindows()
{
    removeAllWindows();
    settle();
}

// The click lands in the middle of the widget, so in a text box the caret ends up wherever that
// falls in the text. Tests that care about the caret place it with a key afterwards.
void TestGapTextWindow::click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    settle();
}

// Sends the key to whatever holds the focus, not to a given gap, so a test also fails here if an
// earlier step left the focus in the wrong place.
void TestGapTextWindow::press(int key)
{
    QTest::keyClick(focused(), Qt::Key(key));
    settle();
}

void TestGapTextWindow::start()
{
    click(m_window->startButton);
}

// Ctrl+A selects the old text, so the first typed character replaces it. The gap must still be
// enabled, and clicking into it is itself a move that checks another gap left with unconfirmed
// typing.
void TestGapTextWindow::typeInto(int index, const QString &text)
{
    click(gap(index));
    QCOMPARE(focused(), gap(index));
    QTest::keyClick(gap(index), Qt::Key_A, Qt::ControlModifier);
    typeText(gap(index), text);
    // The text has to arrive unchanged, so a "-" cannot be typed through this helper: a gap turns
    // it into "ü".
    QCOMPARE(gap(index)->text(), text);
}

// Needs a Start earlier in the session, since before the first one Enter checks nothing. It does
// not look at the recorder, so solving the last open gap also raises the completion message
// unnoticed.
void TestGapTextWindow::solveWithEnter(int index)
{
    typeInto(index, gapAnswer(index));
    QTest::keyClick(gap(index), Qt::Key_Return);
    settle();
    QVERIFY(!gap(index)->isEnabled());
}

// A solved gap is disabled, and Qt paints disabled widgets with the Disabled colour group. The
// colours are read from that group, as the default there would usually be a greyed text.
bool TestGapTextWindow::isSolvedLook(int index) const
{
    const QPalette palette = gap(index)->palette();
    return !gap(index)->isEnabled()
        && palette.color(QPalette::Disabled, QPalette::Text) == Qt::black
        && palette.color(QPalette::Disabled, QPalette::Base) == Cyan;
}

void TestGapTextWindow::opensWithStoredTextsAndGapZeroFocused()
{
    QCOMPARE(m_window->windowTitle(), app().msgTitle + u": 4."_s);
    QCOMPARE(m_window->titleLabel->text(), u"4. Fill in the gaps."_s);
    QCOMPARE(m_window->startButton->text(), u"&Start"_s);
    QVERIFY(!m_window->gridButton(Grid4)->isEnabled());
    QCOMPARE(m_window->nextButton->geometry(), twipsRect(3840, 5040, 1095, 495));
    QCOMPARE(m_window->defaultButton(), m_window->nextButton);
    for (const TextBoxPlace &place : textReadingOrder()) {
        // Gaps and pieces are numbered separately, so the index means nothing without the kind. A
        // gap's text comes from designText(), a piece's from the place itself.
        QLineEdit *box = place.kind == TextBoxKind::Gap
            ? static_cast<QLineEdit *>(gap(place.index))
            : m_window->pieces.at(std::size_t(place.index));
        const QString text
            = place.kind == TextBoxKind::Gap ? designText(place.index) : place.pieceText.toString();
        QCOMPARE(box->text(), text);
        QCOMPARE(box->geometry(), twipsRect(place.left, place.top(), place.width, 435));
        QCOMPARE(box->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
        QVERIFY(box->font().bold());
        QVERIFY(box->isEnabled());
        QCOMPARE(box->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::white));
    }
    // The stored text has a capital "A", while the base word that Start puts in has a small one.
    // This tells the two sources of text apart.
    QCOMPARE(gap(13)->text(), u"A kislányok"_s);
    QCOMPARE(gap(0)->accessibleName(), u"Gap 1: Budapest"_s);
    QCOMPARE(m_window->pieces.at(0)->accessibleName(), u"A Kertész család nem messze lakik"_s);
    QCOMPARE(m_window->nextButton->accessibleName(), u"Next"_s);
    QCOMPARE(focused(), gap(0));
    // "Budapest" has 8 letters, so position 8 is behind the last one, with nothing selected.
    QCOMPARE(gap(0)->cursorPosition(), 8);
    QVERIFY(!gap(0)->hasSelectedText());
    QVERIFY(m_recorder->entries.isEmpty());
}

// Follows the whole focus ring once with Tab and compares it widget by widget, then takes one step
// back from gap 0 to the last piece.
void TestGapTextWindow::tabOrderRunsThroughTheGapsFirst()
{
    start();
    // Enter on the right answer leaves the focus in gap 3, which is why the walk below first
    // clicks back into gap 0.
    solveWithEnter(2);
    QList<QWidget *> expected;
    for (int i = 0; i < GapCount; ++i) {
        if (i != 2) // solved gaps are skipped
            expected << gap(i);
    }
    GapTextWindow *w = m_window;
    expected << w->startButton << w->solutionButton << w->gridButton(Grid1a)
             << w->gridButton(Grid1b) << w->gridButton(Grid1c) << w->gridButton(Grid1ac)
             << w->exitButton() << w->nextButton << w->helpButton() << w->charButton();
    // The pieces are split after index 13 because three grid buttons sit between pieces 13 and 14
    // in the ring.
    for (int i = 0; i < 14; ++i)
        expected << w->pieces.at(std::size_t(i));
    expected << w->gridButton(Grid2) << w->gridButton(GridBlank2)
             << w->gridButton(GridBlank4); // "&4" is disabled
    for (int i = 14; i < PieceCount; ++i)
        expected << w->pieces.at(std::size_t(i));
    expected << gap(0); // and round again

    click(gap(0));
    QList<QWidget *> visited{focused()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        press(Qt::Key_Tab);
        visited << focused();
    }
    QCOMPARE(visited, expected);
    press(Qt::Key_Backtab);
    QCOMPARE(focused(), w->pieces.at(23));
    // Moving through the gaps without typing checks none of them.
    QVERIFY(m_recorder->entries.isEmpty());
}

// Tries each way of starting a check or an explanation before Start: Enter, Solution, Next and a
// move to another gap after typing. None may beep, show a message or count a gap.
void TestGapTextWindow::nextAndSolutionWaitForTheFirstStart()
{
    typeText(gap(0), u"x"_s);
    QTest::keyClick(gap(0), Qt::Key_Return);
    settle();
    click(m_window->solutionButton);
    click(m_window->nextButton);
    click(gap(1));
    QVERIFY(m_recorder->entries.isEmpty());
    QVERIFY(gap(0)->isEnabled());
    QCOMPARE(session().gapText.solvedCount, 0);
}

// Start replaces the stored texts by the base words and turns the text from black to blue. It also
// fills the session's expected answers, one for each gap, which later checks and Solution rely on.
void TestGapTextWindow::startShowsBlueBaseWords()
{
    start();
    for (int i = 0; i < GapCount; ++i) {
        QCOMPARE(gap(i)->text(), baseWord(i));
        QCOMPARE(gap(i)->palette().color(QPalette::Text), Blue);
        QCOMPARE(gap(i)->palette().color(QPalette::Base), QColor(Qt::white));
    }
    QCOMPARE(gap(13)->text(), u"a kislányok"_s);
    QCOMPARE(focused(), gap(0));
    QCOMPARE(gap(0)->cursorPosition(), 8);
    QCOMPARE(session().gapText.expectedAnswers.size(), GapCount);
    QVERIFY(m_recorder->entries.isEmpty());
}

// Start sends the focus from gap 5 to gap 0, which looks like leaving a gap after typing. The
// typing must be forgotten by then, or the discarded "kutyák" would bring a beep and a message.
void TestGapTextWindow::startAfterTypingChecksNothing()
{
    start();
    typeInto(5, u"kutyák"_s);
    click(m_window->startButton);
    QVERIFY(m_recorder->entries.isEmpty());
    QCOMPARE(gap(5)->text(), u"kutya"_s);
    QCOMPARE(focused(), gap(0));
    QCOMPARE(session().gapText.currentGap, 0);
}

// "az erkély" is a wrong answer left unconfirmed. If the returning focus counted as a move into a
// gap, it would be checked here, and closing a message box could set off the next check.
void TestGapTextWindow::returningToTheWindowIsNoMoveIntoAGap()
{
    start();
    typeInto(3, u"az erkély"_s);
    // Another window takes the focus for a while, as a message box does.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    settle();
    QVERIFY(activateAndWait(m_window));
    settle();
    QCOMPARE(focused(), gap(3));
    QVERIFY(m_recorder->entries.isEmpty());
    // The typing stays pending, so a real move to another gap can still check it.
    QVERIFY(session().gapText.answerTyped);
    QVERIFY(!session().gapText.gapEntered);
}

void TestGapTextWindow::wrongAnswerKeepsTheGap_data()
{
    QTest::addColumn<QString>("typed"); // null: Enter on the base word as it stands
    QTest::addColumn<QString>("diagnosis");
    QTest::addColumn<QList<AnswerSpan>>("marks");
    using Marks = QList<AnswerSpan>;
    // The base word is no near miss: nothing is added to the box.
    QTest::newRow("Enter on the base word") << QString() << QString() << Marks{};
    // A span is a start and a length in the typed text, counted from 0. In "Budapesttol" the
    // letters before the "o" fill positions 0 to 8, so the mark is {9, 1}.
    QTest::newRow("accents") << u"Budapesttol"_s << u"Check the accents: \"ő\", not \"o\"."_s
                             << Marks{{9, 1}};
    QTest::newRow("capital letters")
        << u"budapesttől"_s << u"Check the capital letters: \"B\", not \"b\"."_s << Marks{{0, 1}};
    // The marks run by position, 0 before 9, although the diagnosis names the accents first.
    QTest::newRow("both, one to a line")
        << u"budapesttol"_s
        << u"Check the accents: \"ő\", not \"o\".\nCheck the capital letters: \"B\", not \"b\"."_s
        << Marks{{0, 1}, {9, 1}};
    QTest::newRow("not explained: the box as ever") << u"Budapestxyz"_s << QString() << Marks{};
}

void TestGapTextWindow::wrongAnswerKeepsTheGap()
{
    QFETCH(QString, typed);
    QFETCH(QString, diagnosis);
    start();
    // For the null row nothing is typed: Start has left the focus in gap 0 with "Budapest" in it,
    // and Enter checks that. An empty but non-null string would clear the gap instead.
    if (!typed.isNull())
        typeInto(0, typed);
    press(Qt::Key_Return);
    QCOMPARE(m_recorder->entries.size(), 2);
    // The beep comes before the message, and both belong to the same single check.
    QCOMPARE(m_recorder->entries.at(0).kind, Kind::Beep);
    const MessageRecorder::Entry message = m_recorder->entries.at(1);
    QCOMPARE(message.title, app().msgTitle);
    QCOMPARE(message.text, app().msgWrong);
    QCOMPARE(message.icon, MessageIcon::Exclamation);
    QCOMPARE(message.informativeText, diagnosis);
    QFETCH(QList<AnswerSpan>, marks);
    QCOMPARE(message.markedAnswer.spans, marks);
    // Marked: the answer as checked, which here is what was typed.
    if (!marks.isEmpty())
        QCOMPARE(message.markedAnswer.text, typed);
    QCOMPARE(focused(), gap(0));
    QVERIFY(gap(0)->isEnabled());
    QCOMPARE(gap(0)->text(), typed.isNull() ? u"Budapest"_s : typed);
    QCOMPARE(session().gapText.solvedCount, 0);
}

void TestGapTextWindow::rightAnswerWithEnterMovesOn_data()
{
    QTest::addColumn<QList<int>>("solvedBefore");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("next");
    QTest::newRow("to the next gap") << QList<int>{} << 3 << 4;
    // From gap 4 the next candidates 5 and 6 are already solved, so the focus goes on to 7. The
    // last row joins this with the wrap: after 19 come 0 and 1, both solved, so it stops at 2.
    QTest::newRow("skipping solved gaps") << QList<int>{5, 6} << 4 << 7;
    QTest::newRow("after gap 19 to gap 0") << QList<int>{} << 19 << 0;
    QTest::newRow("after gap 19 past solved gaps") << QList<int>{0, 1} << 19 << 2;
}

void TestGapTextWindow::rightAnswerWithEnterMovesOn()
{
    QFETCH(QList<int>, solvedBefore);
    QFETCH(int, index);
    QFETCH(int, next);
    start();
    // Each solved gap moves the focus on by itself, but typeInto() clicks into its gap first, so
    // the order of this list does not matter.
    for (int solved : solvedBefore)
        solveWithEnter(solved);
    typeInto(index, gapAnswer(index));
    QTest::keyClick(gap(index), Qt::Key_Return);
    settle();
    QVERIFY(m_recorder->entries.isEmpty());
    QVERIFY(isSolvedLook(index));
    QCOMPARE(gap(index)->text(), gapAnswer(index));
    QCOMPARE(focused(), gap(next));
    QCOMPARE(gap(next)->cursorPosition(), gap(next)->text().size());
    QCOMPARE(session().gapText.currentGap, next);
    QCOMPARE(session().gapText.solvedCount, solvedBefore.size() + 1);
}

void TestGapTextWindow::leavingAGapAfterTypingChecksIt_data()
{
    QTest::addColumn<bool>("byTab");
    QTest::addColumn<bool>("right");
    QTest::newRow("Tab, right") << true << true;
    QTest::newRow("Tab, wrong") << true << false;
    QTest::newRow("mouse, right") << false << true;
    QTest::newRow("mouse, wrong") << false << false;
}

// The check happens on arrival in the other gap. A right answer locks gap 3 and leaves the focus
// where the learner went; a wrong one sends it back to gap 3.
void TestGapTextWindow::leavingAGapAfterTypingChecksIt()
{
    QFETCH(bool, byTab);
    QFETCH(bool, right);
    start();
    const QString typed = right ? u"az erkélyükről"_s : u"az erkélyük"_s;
    typeInto(3, typed);
    QTest::keyClick(gap(3), Qt::Key_Left); // the caret away from the end
    // Tab can only reach the neighbour, gap 4. The mouse goes to gap 11, which shows that the
    // focus stays at the chosen gap and does not fall back to the next unsolved one, as it does
    // after Enter.
    const int destination = byTab ? 4 : 11;
    if (byTab)
        press(Qt::Key_Tab);
    else
        click(gap(destination));

    if (right) {
        QVERIFY(m_recorder->entries.isEmpty());
        QVERIFY(isSolvedLook(3));
        QCOMPARE(focused(), gap(destination));
        QCOMPARE(session().gapText.currentGap, destination);
        QCOMPARE(session().gapText.solvedCount, 1);
    } else {
        QCOMPARE(m_recorder->beepCount(), 1);
        QCOMPARE(m_recorder->messagesOnly().size(), 1);
        QCOMPARE(m_recorder->lastMessage().text, app().msgWrong);
        QVERIFY(gap(3)->isEnabled());
        QCOMPARE(focused(), gap(3));
        // "az erkélyük" has 11 characters, and the Left key put the caret at 10. Finding it at 11
        // proves that the return to the gap sets it anew.
        QCOMPARE(gap(3)->cursorPosition(), typed.size());
        QVERIFY(!gap(3)->hasSelectedText());
        QCOMPARE(session().gapText.currentGap, 3);
        QCOMPARE(session().gapText.solvedCount, 0);
    }
    // The arrival starts no second check.
    settle();
    QCOMPARE(m_recorder->entries.size(), right ? 0 : 2);
}

void TestGapTextWindow::buttonOrPieceStartsNoCheck_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("a piece") << u"Text2_5"_s;
    QTest::newRow("the Char button") << u"Command10"_s;
    QTest::newRow("the Help button") << u"Command9"_s;
}

// A move to a widget that is not a gap leaves both the current gap and the pending typing alone.
// Solution can therefore still tell which gap is meant, and the check is only put off until the
// focus enters a gap again.
void TestGapTextWindow::buttonOrPieceStartsNoCheck()
{
    QFETCH(QString, target);
    start();
    typeInto(1, u"házak"_s);
    auto *control = m_window->findChild<QWidget *>(target);
    QVERIFY(control);
    click(control);
    QCOMPARE(focused(), control);
    // Help speaks, but nothing checks the gap.
    const qsizetype helpMessages = target == u"Command9" ? 1 : 0;
    QCOMPARE(m_recorder->entries.size(), helpMessages);
    QCOMPARE(m_recorder->beepCount(), 0);
    QCOMPARE(session().gapText.currentGap, 1);

    // Solution explains the gap that was left; as the focus returns there, the typed text is
    // checked.
    m_recorder->clear();
    click(m_window->solutionButton);
    // The three entries are the explanation, the beep and the rejection, in that order.
    QCOMPARE(m_recorder->entries.size(), 3);
    QCOMPARE(m_recorder->entries.at(0).text, u"The correct solution is: házuk"_s);
    QCOMPARE(m_recorder->entries.at(1).kind, Kind::Beep);
    QCOMPARE(m_recorder->entries.at(2).text, app().msgWrong);
    QCOMPARE(focused(), gap(1));
    QCOMPARE(gap(1)->text(), u"házak"_s);
}

void TestGapTextWindow::onlyAKeySinceTheLastCheckStartsACheck_data()
{
    QTest::addColumn<int>("key"); // 0: none
    QTest::addColumn<bool>("checkedBefore");
    QTest::addColumn<bool>("checked");
    // The Tab that leaves the gap does not itself count as a key, or this row would be checked
    // too.
    QTest::newRow("no key") << 0 << false << false;
    QTest::newRow("an arrow key alone") << int(Qt::Key_Right) << false << true;
    QTest::newRow("Home alone") << int(Qt::Key_Home) << false << true;
    // The "x" makes "Budapestx", which Enter rejects. That check uses up the typing, so the Tab
    // afterwards finds nothing new and moves on, although the gap still holds a wrong answer.
    QTest::newRow("a letter, then Enter") << int(Qt::Key_X) << true << false;
}

void TestGapTextWindow::onlyAKeySinceTheLastCheckStartsACheck()
{
    QFETCH(int, key);
    QFETCH(bool, checkedBefore);
    QFETCH(bool, checked);
    start();
    // The text may stay as it was: the arrow key and Home alter nothing in the box, yet the move
    // away is checked.
    if (key)
        press(key);
    if (checkedBefore) {
        press(Qt::Key_Return);
        QCOMPARE(m_recorder->beepCount(), 1);
        m_recorder->clear();
    }
    press(Qt::Key_Tab);
    QCOMPARE(m_recorder->beepCount(), checked ? 1 : 0);
    // A check rejects the gap's content in each of these rows, so it shows as the focus being back
    // in gap 0 and not in gap 1.
    QCOMPARE(focused(), gap(checked ? 0 : 1));
}

void TestGapTextWindow::confirmingAfterClickingIntoTheGapAgain_data()
{
    QTest::addColumn<bool>("withEnter");
    QTest::newRow("Enter counts as a key and moves on") << true;
    QTest::newRow("the Next button accepts and stays") << false;
}

// The second click goes into the gap that already has the focus, so it is no move and starts no
// check. The answer is accepted only by the step that follows it.
void TestGapTextWindow::confirmingAfterClickingIntoTheGapAgain()
{
    QFETCH(bool, withEnter);
    start();
    typeInto(7, u"kedvence"_s);
    click(gap(7));
    if (withEnter)
        press(Qt::Key_Return);
    else
        click(m_window->nextButton);
    QVERIFY(m_recorder->entries.isEmpty());
    QVERIFY(isSolvedLook(7));
    // The cast gives both branches one pointer type, as a gap and a button are not convertible to
    // each other.
    QCOMPARE(focused(), withEnter ? static_cast<QWidget *>(gap(8)) : m_window->nextButton);
}

// Runs of spaces shrink to one space each, also at the ends, where that one space stays and does
// no harm. A missing space is not put back, so "anagy fiúnak" remains wrong.
void TestGapTextWindow::extraSpaces_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("right");
    QTest::newRow("one space before and after")
        << u" a nagy fiúnak "_s << u" a nagy fiúnak "_s << true;
    QTest::newRow("runs inside") << u"a   nagy  fiúnak"_s << u"a nagy fiúnak"_s << true;
    QTest::newRow("runs everywhere")
        << u"   a  nagy   fiúnak    "_s << u" a nagy fiúnak "_s << true;
    QTest::newRow("collapsed but wrong") << u"a  nagy   fiú"_s << u"a nagy fiú"_s << false;
    QTest::newRow("space missing") << u"anagy fiúnak"_s << u"anagy fiúnak"_s << false;
}

void TestGapTextWindow::extraSpaces()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, right);
    start();
    typeInto(10, typed);
    press(Qt::Key_Return);
    QCOMPARE(gap(10)->text(), shown);
    QCOMPARE(!gap(10)->isEnabled(), right);
    QCOMPARE(m_recorder->beepCount(), right ? 0 : 1);
    if (!right && shown != typed) {
        // The box keeps the learner's words, one edit back to what was typed.
        QCOMPARE(focused(), gap(10));
        // Works only if the shortened text was put in as an edit of its own, since
        // QLineEdit::setText() clears the undo history.
        gap(10)->undo();
        QCOMPARE(gap(10)->text(), typed);
    }
}

// Uses far more text than a learner would type, to show that collapsing copes with any length the
// box can be given.
void TestGapTextWindow::veryLongTextCollapses()
{
    start();
    QString text;
    QString expected;
    for (int i = 0; i < 25000; ++i) {
        // Even turns take 4 characters, "ház" and one space, odd turns take 5. That makes 12500 *
        // 4 + 12500 * 5 = 112500 characters, which collapse to 25000 * 4 = 100000.
        text += u"ház   "_s.left(4 + i % 2); // runs of one and two spaces
        expected += u"ház "_s;
    }
    QVERIFY(text.size() > 100000);
    gap(0)->setText(text);
    // QLineEdit cuts text at 32767 characters by default, so this makes sure that the box took all
    // of it before the collapsing is judged.
    QCOMPARE(gap(0)->text(), text);
    // setText() is no key press, so this also shows that Next checks the gap without any typing.
    click(m_window->nextButton);
    QCOMPARE(gap(0)->text(), expected);
    QCOMPARE(m_recorder->beepCount(), 1);
}

void TestGapTextWindow::gap13TakesItsCapital_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("right");
    QTest::newRow("small a") << u"a kislányoknak"_s << true;
    QTest::newRow("capital A") << u"A kislányoknak"_s << true;
    QTest::newRow("capital K as well") << u"A Kislányoknak"_s << false;
    QTest::newRow("stored text unchanged") << u"A kislányok"_s << false;
}

// The first letter may be small or capital, but the rest must match exactly: the "K" in "A
// Kislányoknak" is rejected.
void TestGapTextWindow::gap13TakesItsCapital()
{
    QFETCH(QString, typed);
    QFETCH(bool, right);
    start();
    typeInto(13, typed);
    press(Qt::Key_Return);
    QCOMPARE(!gap(13)->isEnabled(), right);
    QCOMPARE(m_recorder->beepCount(), right ? 0 : 1);
    QCOMPARE(focused(), gap(right ? 14 : 13));
}

void TestGapTextWindow::solutionShowsTheAnswerAndChangesNothing()
{
    start();
    click(gap(13));
    click(m_window->solutionButton);
    // One entry means that no beep and no check came along: no key was pressed in gap 13, so the
    // focus returning there has nothing to check.
    QCOMPARE(m_recorder->entries.size(), 1);
    const MessageRecorder::Entry message = m_recorder->entries.at(0);
    QCOMPARE(message.title, app().msgTitle);
    QCOMPARE(message.text, u"The correct solution is: A kislányoknak"_s);
    QCOMPARE(message.icon, MessageIcon::Exclamation);
    QCOMPARE(focused(), gap(13));
    QCOMPARE(gap(13)->text(), u"a kislányok"_s);
    QVERIFY(gap(13)->isEnabled());
    QCOMPARE(session().gapText.solvedCount, 0);

    // On a solved gap Solution still explains it, but the focus cannot go back there.
    typeInto(13, u"a kislányoknak"_s);
    click(gap(13));
    // Next, unlike Enter, does not move to another gap, so gap 13 remains the one that Solution
    // explains.
    click(m_window->nextButton);
    QVERIFY(isSolvedLook(13));
    m_recorder->clear();
    click(m_window->solutionButton);
    QCOMPARE(m_recorder->entries.size(), 1);
    QCOMPARE(m_recorder->lastMessage().text, u"The correct solution is: A kislányoknak"_s);
    QCOMPARE(focused(), m_window->solutionButton);
}

void TestGapTextWindow::hungarianKeysInAGapOnly()
{
    start();
    click(gap(18));
    QTest::keyClick(gap(18), Qt::Key_A, Qt::ControlModifier);
    // The "-" becomes "ü" as it is typed, giving "idejükben". In a piece, below, the same key
    // stays a "-".
    typeText(gap(18), u"idej-kben"_s);
    QCOMPARE(gap(18)->text(), u"idejükben"_s);
    QLineEdit *piece = m_window->pieces.at(20);
    click(piece);
    // The click put the caret somewhere in the middle, and the "-" is expected behind the word.
    QTest::keyClick(piece, Qt::Key_End);
    typeText(piece, u"-"_s);
    QCOMPARE(piece->text(), u"szabad-"_s);
}

// Goes through the gaps by Enter alone, without clicking, so each turn also depends on the
// previous answer having moved the focus on.
void TestGapTextWindow::completionAndRestart()
{
    start();
    for (int i = 0; i < GapCount; ++i) {
        QCOMPARE(focused(), gap(i));
        QTest::keyClick(gap(i), Qt::Key_A, Qt::ControlModifier);
        typeText(gap(i), gapAnswer(i));
        press(Qt::Key_Return);
    }
    QCOMPARE(m_recorder->entries.size(), 1);
    const MessageRecorder::Entry message = m_recorder->entries.at(0);
    QCOMPARE(message.kind, Kind::Message);
    QCOMPARE(message.title, app().msgTitle);
    QCOMPARE(message.text,
        u"You have completed the exercise. If you want to restart it, click the \"Restart\" button."_s);
    QCOMPARE(message.icon, MessageIcon::Critical);
    QCOMPARE(m_window->startButton->text(), u"&Restart"_s);
    QCOMPARE(m_window->startButton->accessibleName(), u"Restart"_s);
    QCOMPARE(session().gapText.solvedCount, 20);
    for (int i = 0; i < GapCount; ++i)
        QVERIFY(isSolvedLook(i));
    // All gaps are disabled now, so none can take the focus. The window's own focus widget is
    // asked, which does not depend on the window being active.
    QVERIFY(m_window->focusWidget() != m_window->nextButton);

    // With nothing left to solve, Next repeats the completion message and must not count any gap
    // again.
    click(m_window->nextButton);
    QCOMPARE(m_recorder->messagesOnly().size(), 2);
    QCOMPARE(m_recorder->lastMessage().text, message.text);
    QCOMPARE(session().gapText.solvedCount, 20);

    click(m_window->startButton);
    for (int i = 0; i < GapCount; ++i) {
        QVERIFY(gap(i)->isEnabled());
        QCOMPARE(gap(i)->text(), baseWord(i));
        QCOMPARE(gap(i)->palette().color(QPalette::Text), Blue);
        QCOMPARE(gap(i)->palette().color(QPalette::Base), QColor(Qt::white));
    }
    QCOMPARE(session().gapText.solvedCount, 0);
    QCOMPARE(focused(), gap(0));
    // The caption stays "Restart" after the restart; only a newly opened window shows "Start"
    // again.
    QCOMPARE(m_window->startButton->text(), u"&Restart"_s);
    QCOMPARE(m_recorder->entries.size(), 2);
}

void TestGapTextWindow::reopenedWindowShowsStoredTexts()
{
    start();
    solveWithEnter(0);
    solveWithEnter(5);
    click(m_window->exitButton());
    // The closed window must be gone, or the checks below could be looking at the old one.
    QVERIFY(!openWindow(u"d5"_s));
    m_window = open();
    QVERIFY(m_window);
    for (int i = 0; i < GapCount; ++i) {
        QVERIFY(gap(i)->isEnabled());
        QCOMPARE(gap(i)->text(), designText(i));
        QCOMPARE(gap(i)->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(gap(i)->palette().color(QPalette::Base), QColor(Qt::white));
    }
    QCOMPARE(m_window->startButton->text(), u"&Start"_s);
    QCOMPARE(focused(), gap(0));
    QCOMPARE(session().gapText.currentGap, 0);
    // The count is still that of the closed window, although the new one shows no solved gap. It
    // is brought in line only when the next gap is solved.
    QCOMPARE(session().gapText.solvedCount, 2);
    QVERIFY(m_recorder->entries.isEmpty());

    // Before the next Start, Solution explains with the answers of the last Start.
    click(m_window->solutionButton);
    QCOMPARE(m_recorder->lastMessage().text, u"The correct solution is: Budapesttől"_s);
}

// Closing the window checks nothing, but the session still holds gap 5 as current with its typing
// pending. The arrival in gap 0 of the new window then counts as a move from gap 5. No new Start
// is needed, as one was made earlier in this session.
void TestGapTextWindow::reopenedAfterTypingChecksTheLeftGap()
{
    start();
    typeInto(5, u"kutyáj"_s);
    click(m_window->exitButton());
    QVERIFY(m_recorder->entries.isEmpty());
    m_window = open();
    QVERIFY(m_window);
    // The gap left unchecked now holds its stored text: the check on arrival finds it wrong.
    QCOMPARE(m_recorder->entries.size(), 2);
    QCOMPARE(m_recorder->entries.at(0).kind, Kind::Beep);
    QCOMPARE(m_recorder->entries.at(1).text, app().msgWrong);
    QCOMPARE(focused(), gap(5));
    QCOMPARE(gap(5)->text(), u"kutya"_s);
    QCOMPARE(session().gapText.currentGap, 5);
    // The check has used up the typing, so the focus returning to gap 5 does not start another
    // one.
    QVERIFY(!session().gapText.answerTyped);
}

void TestGapTextWindow::reopenedScreenCompletesWhenAllItsGapsAreSolved()
{
    start();
    for (int i = 0; i < GapCount - 1; ++i)
        solveWithEnter(i);
    QCOMPARE(session().gapText.solvedCount, 19);
    click(m_window->exitButton());
    m_window = open();
    QVERIFY(m_window);
    // If the old count of 19 simply went up by one, this answer would complete the exercise with
    // 19 gaps still open. It is counted from the boxes on the screen and gives 1.
    solveWithEnter(0);
    QVERIFY(m_recorder->messagesOnly().isEmpty());
    QCOMPARE(focused(), gap(1));
    // The count follows the screen, so it never passes 20.
    QCOMPARE(session().gapText.solvedCount, 1);
    for (int i = 1; i < GapCount; ++i)
        solveWithEnter(i);
    QCOMPARE(session().gapText.solvedCount, GapCount);
    QCOMPARE(m_recorder->messagesOnly().size(), 1);
    QCOMPARE(m_recorder->lastMessage().icon, MessageIcon::Critical);
    QCOMPARE(m_window->startButton->text(), u"&Restart"_s);
}

// Creates the QApplication and runs the tests. The class with Q_OBJECT sits in this source file,
// so its generated code has to be included here, after the class.
QTEST_MAIN(TestGapTextWindow)
#include "tst_gap_text_window.moc"
