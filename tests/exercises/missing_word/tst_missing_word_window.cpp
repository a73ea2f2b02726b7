/*
 * Drives the missing-word exercise window through simulated clicks and keystrokes and checks what
 * it then shows: the sentence line, the hint, the log, the button states, the focus and the
 * recorded message boxes and beeps. The file-level helpers compare the window with
 * MissingWordItems, so a test can find out which item is on show and type its answer without
 * knowing the random order beforehand. Tests open the window, press Start, often move to a chosen
 * item with advanceTo() or play to the end with finishPass(), then compare. Progress through a
 * pass is kept in the session and not in the window, so init() must reset it before each test
 * function and data row, and the reopening tests depend on it surviving a closed window.
 */
#include "app/navigation.h"
#include "app/session.h"
#include "core/app_values.h"
#include "core/random_choice.h"
#include "exercises/missing_word/missing_word_material.h"
#include "exercises/missing_word/missing_word_window.h"
#include "message_recorder.h"
#include "typing.h"
#include "ui/geometry.h"
#include "ui/message_service.h"
#include "ui/text_box.h"
#include "window_helpers.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextEdit>
#include <memory>

// Test data columns are stored by metatype, and the "marks" column holds QList<AnswerSpan>. The
// macro has to stand at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(zumpo::AnswerSpan)

using namespace zumpo;
using namespace zumpo::testing;
using namespace Qt::Literals::StringLiterals;

namespace
{

// Shown when an answer to a pronoun item starts with a small letter. It comes before the answer is
// judged, so it can precede both an accepted and a rejected answer.
const QString CapitalWarning = u"Attention to capital letters!"_s;
const QString PassEnd
    = u"The exercise has been accomplished. If you want to restart it, click the\"Restart\" button."_s;
const QString ExerciseTitle = u"2. Put in the missing word or suffix."_s;
// The title under menu row 3. The texts are compared exactly, blanks included: this one has two
// blanks after "2.", ExerciseTitle has one.
const QString DesignTitle = u"2.  Answer the questions according to the signs."_s;

// Gives events() a readable word for each icon. An icon not listed yields an empty name, so its
// entry would start with ": " and match no expected text.
QString iconName(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return u"information"_s;
    case MessageIcon::Exclamation:
        return u"exclamation"_s;
    case MessageIcon::Critical:
        return u"stop"_s;
    }
    return QString();
}

// The recorded boxes and beeps in order: "beep" or "<icon>: <text>".
QStringList events(const MessageRecorder &recorder)
{
    // Title, informative text and marked spans are left out of the strings. A wrong answer
    // therefore gives the same two entries, beep and box, whether or not its mistake is explained;
    // tests that care about the rest read lastMessage().
    QStringList list;
    for (const MessageRecorder::Entry &e : recorder.entries) {
        if (e.kind == MessageRecorder::Entry::Kind::Beep)
            list << u"beep"_s;
        else
            list << iconName(e.icon) + u": "_s + e.text;
    }
    return list;
}

// A function and not a constant, because the text is read from app() at the moment of the call,
// after init() has run initMessageTexts().
QString wrong()
{
    return u"exclamation: "_s + app().msgWrong;
}

// Hint items show the word between two blanks and three dots, as in "  kert..." for item 0; the
// others show the bare word. Item 8 has an empty word, so its hint is empty too.
QString expectedHint(int i)
{
    const QString word = MissingWordItems[std::size_t(i)].word.toString();
    return isHintItem(i) ? u"  "_s + word + u"..."_s : word;
}

// The item the sentence line shows, when it shows one exactly as presented; otherwise -1.
int shownItem(const MissingWordWindow *w)
{
    // All four fields must match, and the answer box must hold a blank plus the word. An empty
    // window thus gives -1 even though item 8 has an empty opening and word: its box holds " ",
    // not nothing. Once something has been typed the item is no longer "as presented", so tests
    // that type first note the index beforehand.
    for (int i = 0; i < ItemCount; ++i) {
        const MissingWordItem &item = MissingWordItems[std::size_t(i)];
        if (w->openingBox->text() == item.sentenceStart && w->answerBox->text() == u' ' + item.word
            && w->restBox->text() == u' ' + item.sentenceEnd
            && w->hintLabel->text() == expectedHint(i))
            return i;
    }
    return -1;
}

// Builds the log line expected for an accepted answer. A rest that is only "." or "?" is joined
// without a blank: "Nekünk nincs" + " " + "kertünk" + "." gives "Nekünk nincs kertünk.". The blank
// before the answer stays even when the opening is empty, so the line for item 8 begins with a
// blank.
QString logLineOf(int i, const QString &answer)
{
    const MissingWordItem &item = MissingWordItems[std::size_t(i)];
    const bool bare = item.sentenceEnd == u"." || item.sentenceEnd == u"?";
    return item.sentenceStart.toString() + u' ' + answer
        + (bare ? item.sentenceEnd.toString() : u' ' + item.sentenceEnd.toString());
}

QStringList logLines(const MissingWordWindow *w)
{
    // Splitting an empty text gives one empty string, which the step below removes, so an empty
    // log counts as zero lines. Only one trailing entry is dropped; a surplus blank line in the
    // log would still show up in the comparison.
    QStringList lines = w->logBox->toPlainText().split(u'\n');
    // Every line ends with its line break.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Replaces the answer box's text by typing, then presses Enter in the box.
void answer(MissingWordWindow *w, const QString &text)
{
    // With everything selected, the first typed character replaces the old text, including the
    // blank and the word the window had put there. An empty text types nothing and would leave the
    // selection standing, hence the Delete key in that case.
    QTest::keyClick(w->answerBox, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(w->answerBox, Qt::Key_Delete);
    else
        typeText(w->answerBox, text);
    // Enter reaches the check through the window's default button, which is Next while a pass
    // runs. With no default button, Enter does nothing.
    QTest::keyClick(w->answerBox, Qt::Key_Return);
}

} // namespace

// Qt Test runs the private slots as tests, apart from init() and cleanup(), which it calls around
// each data row, and the slots ending in _data, which supply the rows of the test they are named
// after. The private functions at the end are helpers and must stay out of the slots section, or
// they would be taken for tests.
class TestMissingWordWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void controlsAtDesignPlaces_data();
    void controlsAtDesignPlaces();
    void looksAndOpeningState();
    void pass_data();
    void pass();
    void itemZero_data();
    void itemZero();
    void pronounItems_data();
    void pronounItems();
    void wrongAnswerNamesTheMistake_data();
    void wrongAnswerNamesTheMistake();
    void solution_data();
    void solution();
    void restart_data();
    void restart();
    void reopeningMidPassGoesOn();
    void reopeningKeepsExtendedVariant();
    void reopeningOnTheLastItemOfAPass();
    void nextWithoutRunningPass_data();
    void nextWithoutRunningPass();
    void menuRowThreeThenSwitchToExercise2();
    void helpReturnsToAnswerBox();
    void longAnswerCollapsesInTheBox();

private:
    MissingWordWindow *open(Destination destination = Destination::Exercise2);
    // Answers the items on show correctly until the one given is on show.
    bool advanceTo(MissingWordWindow *w, int index);
    // Answers every item correctly until the pass ends; returns the items in order shown.
    QList<int> finishPass(MissingWordWindow *w);

    // Made anew in init() for each row, so entries never carry over from one row to the next.
    // Tests clear it themselves after their preparatory steps.
    std::unique_ptr<MessageRecorder> m_recorder;
};

// Puts the shared state back to a known start. Without the session reset, a row would go on with
// the pass or the extended variant left by the row before, as the reopening tests show.
void TestMissingWordWindow::init()
{
    resetAppValues();
    initMessageTexts();
    resetSession();
    // A fixed seed makes the item order repeatable. Some rows also need their item not to come
    // last in the pass: an accepted last answer shows the end message and leaves no next item,
    // which itemZero() and pronounItems() do not expect. After changing the seed, check those
    // rows.
    seedRandom(4711);
    m_recorder = std::make_unique<MessageRecorder>();
}

void TestMissingWordWindow::cleanup()
{
    // The windows go first, while the recorder still exists, so anything they report on the way
    // out still meets a live recorder.
    removeAllWindows();
    m_recorder.reset();
}

// Reaches the exercise from the "alap" window. Tests check the result with QVERIFY before using
// it, and call this again after leaving the window to get a new one over the same session.
MissingWordWindow *TestMissingWordWindow::open(Destination destination)
{
    return openExercise<MissingWordWindow>(destination, openWindow(u"alap"_s));
}

// Returns a bool because QVERIFY leaves the function with a plain return and so does not fit one
// that returns a value; callers wrap the call in QVERIFY instead. A standard pass holds items 0 to
// 15 only, so a higher index gives false unless Plus was chosen. Items answered on the way add
// lines to the log, which is why callers count the lines afterwards.
bool TestMissingWordWindow::advanceTo(MissingWordWindow *w, int index)
{
    // The bound stops the loop if the item never turns up. When the pass ends first, the emptied
    // window makes shownItem() return -1 and the search fails at once.
    for (int step = 0; step < ItemCount; ++step) {
        const int shown = shownItem(w);
        if (shown < 0)
            return false;
        if (shown == index)
            return true;
        answer(w, MissingWordItems[std::size_t(shown)].answer.toString());
    }
    return false;
}

// Starts with the item now on show, so the result holds what is left of the pass and not
// necessarily a whole one. It needs an untouched item: if the boxes match none, it stops early and
// the caller sees a list that is too short.
QList<int> TestMissingWordWindow::finishPass(MissingWordWindow *w)
{
    QList<int> order;
    // Next is disabled when the pass ends, which is the normal way out. The size limit lets the
    // list grow to one more than ItemCount, so a pass that never ended would give a wrong count
    // instead of hanging the test.
    while (order.size() <= ItemCount && w->nextButton->isEnabled()) {
        const int shown = shownItem(w);
        if (shown < 0)
            break;
        order << shown;
        answer(w, MissingWordItems[std::size_t(shown)].answer.toString());
    }
    return order;
}

// One row for each control: object name, place and the name given to screen readers. Places are in
// twips (1/20 point) as left, top, width, height. The three sentence boxes overlap slightly: the
// opening ends at 0 + 2775 = 2775 while the answer starts at 2760, and the answer ends at 2760 +
// 3255 = 6015 while the rest starts at 6000.
void TestMissingWordWindow::controlsAtDesignPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("spokenName");
    QTest::newRow("Start") << u"Command1"_s << twipsRect(0, 0, 1215, 495) << u"Start"_s;
    QTest::newRow("Solution") << u"Command8"_s << twipsRect(3600, 0, 1215, 495) << u"Solution"_s;
    QTest::newRow("title") << u"Label2"_s << twipsRect(240, 600, 6615, 375)
                           << u"2. Put in the missing word or suffix."_s;
    QTest::newRow("log") << u"Text4"_s << twipsRect(240, 960, 8775, 2175) << u"Log"_s;
    QTest::newRow("hint") << u"Label3"_s << twipsRect(3480, 3480, 3735, 375) << QString();
    QTest::newRow("opening") << u"Text2"_s << twipsRect(0, 3960, 2775, 405)
                             << u"Sentence opening"_s;
    QTest::newRow("answer") << u"Text1"_s << twipsRect(2760, 3960, 3255, 405) << u"Answer"_s;
    QTest::newRow("rest") << u"Text3"_s << twipsRect(6000, 3960, 3135, 405) << u"Sentence rest"_s;
    QTest::newRow("Next") << u"Command2"_s << twipsRect(4080, 4440, 1215, 495) << u"Next"_s;
    QTest::newRow("invitation")
        << u"Label1"_s << twipsRect(3120, 4920, 5055, 615)
        << u"If you want to practise with an extended variant of the selected exercise, click the \"Plus\" button."_s;
    QTest::newRow("Plus") << u"Plus"_s << twipsRect(8160, 4920, 975, 495) << u"Plus"_s;
    QTest::newRow("2") << u"Command11"_s << twipsRect(6720, 480, 615, 495) << u"2"_s;
}

void TestMissingWordWindow::controlsAtDesignPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, spokenName);
    MissingWordWindow *w = open();
    QVERIFY(w);
    // The lookup goes by object name, so these names are part of what the tests hold fixed;
    // renaming a control makes this null and fails its row.
    auto *control = w->client()->findChild<QWidget *>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    // Labels say what they show (the hint shows nothing before the first item).
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), spokenName);
    QVERIFY(control->isVisible());
}

void TestMissingWordWindow::looksAndOpeningState()
{
    MissingWordWindow *w = open();
    QVERIFY(w);
    QCOMPARE(w->windowTitle(), app().msgTitle + u": 2."_s);
    QCOMPARE(w->titleLabel->text(), ExerciseTitle);
    QCOMPARE(w->plusInvitation->text(),
        u"If you want to practise with an extended variant of the selected exercise, click the \"Plus\" button."_s);
    QCOMPARE(w->nextButton->text(), u"&Next"_s);
    QCOMPARE(w->plusButton->text(), u"&Plus"_s);

    // The sentence line: opening flush right, answer centred, rest flush left and read-only.
    QVERIFY(w->openingBox->alignment() & Qt::AlignRight);
    QVERIFY(w->answerBox->alignment() & Qt::AlignHCenter);
    QVERIFY(w->restBox->alignment() & Qt::AlignLeft);
    QVERIFY(w->restBox->isReadOnly());
    QVERIFY(
        !w->openingBox->isReadOnly() && !w->answerBox->isReadOnly() && !w->logBox->isReadOnly());
    for (QWidget *box : {static_cast<QWidget *>(w->openingBox),
             static_cast<QWidget *>(w->answerBox), static_cast<QWidget *>(w->restBox)}) {
        QCOMPARE(box->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(box->font().family(), w->logBox->font().family());
        QVERIFY(box->font().bold());
    }
    // QRect::right() is the last pixel column inside the rectangle. With ">=" the neighbours must
    // share at least one column; boxes that merely touched would fail.
    QVERIFY(w->openingBox->geometry().right() >= w->answerBox->geometry().left());
    QVERIFY(w->answerBox->geometry().right() >= w->restBox->geometry().left());

    QCOMPARE(w->logBox->palette().color(QPalette::Base), QColor(192, 255, 192));
    // The document's default option applies to each paragraph without an alignment of its own, so
    // this also covers lines appended later. Asking the text edit for its alignment would tell
    // only about the paragraph at the cursor.
    QCOMPARE(w->logBox->document()->defaultTextOption().alignment(), Qt::AlignHCenter);
    QCOMPARE(w->logBox->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(w->plusInvitation->palette().color(QPalette::WindowText), QColor(255, 255, 192));
    QCOMPARE(w->plusInvitation->palette().color(QPalette::Window), QColor(0, 0, 64));

    QVERIFY(w->answerBox->text().isEmpty() && w->openingBox->text().isEmpty());
    QVERIFY(w->restBox->text().isEmpty() && w->logBox->toPlainText().isEmpty());
    QVERIFY(w->hintLabel->isVisible());
    QVERIFY(w->hintLabel->text().isEmpty());
    QVERIFY(w->startButton->isEnabled());
    QCOMPARE(w->startButton->text(), u"&Start"_s);
    // Next is enabled and the default button even before the first Start. Pressing it then has no
    // effect, which nextWithoutRunningPass() checks.
    QVERIFY(w->nextButton->isEnabled());
    QCOMPARE(w->defaultButton(), w->nextButton);
    QVERIFY(w->plusInvitation->isVisible() && w->plusButton->isVisible());
    // The grid button of the exercise on show is disabled: Grid2 here, Grid4 under menu row 3.
    QVERIFY(!w->gridButton(Grid2)->isEnabled());
    QVERIFY(w->gridButton(Grid4)->isEnabled());
}

void TestMissingWordWindow::pass_data()
{
    QTest::addColumn<bool>("extended");
    QTest::newRow("standard") << false;
    QTest::newRow("extended") << true;
}

// Plays one whole pass: a wrong try, the right answer to the same item, then the rest. Checks that
// each item comes exactly once, that the log follows the order shown and how the window looks when
// the pass is over.
void TestMissingWordWindow::pass()
{
    QFETCH(bool, extended);
    MissingWordWindow *w = open();
    QVERIFY(w);
    if (extended) {
        QTest::mouseClick(w->plusButton, Qt::LeftButton);
        QVERIFY(!w->plusInvitation->isVisible() && !w->plusButton->isVisible());
    }
    QTest::mouseClick(w->startButton, Qt::LeftButton);
    QVERIFY(!w->startButton->isEnabled());
    QCOMPARE(w->defaultButton(), w->nextButton);
    QCOMPARE(QApplication::focusWidget(), w->answerBox);
    // The cursor stands behind the given word, so that a suffix can be typed straight on.
    QCOMPARE(w->answerBox->cursorPosition(), w->answerBox->text().size());
    QCOMPARE(w->plusInvitation->isVisible(), !extended);

    // A wrong answer keeps the item and is not counted; the focus stays where it was.
    const int first = shownItem(w);
    QVERIFY(first >= 0);
    QTest::keyClick(w->answerBox, Qt::Key_A, Qt::ControlModifier);
    typeText(w->answerBox, u"123"_s);
    // Moved to the front on purpose: the cursor check below, position 3 after "123", then proves
    // that the rejection itself put it at the end. Clicking Next instead of pressing Enter
    // likewise moves the focus, so that the test can see it stay there.
    w->answerBox->setCursorPosition(0);
    QTest::mouseClick(w->nextButton, Qt::LeftButton);
    QCOMPARE(events(*m_recorder), QStringList({u"beep"_s, wrong()}));
    QCOMPARE(m_recorder->lastMessage().title, app().msgTitle);
    QCOMPARE(w->answerBox->text(), u"123"_s);
    QCOMPARE(w->openingBox->text(), MissingWordItems[std::size_t(first)].sentenceStart);
    QCOMPARE(w->restBox->text(), u' ' + MissingWordItems[std::size_t(first)].sentenceEnd);
    QCOMPARE(w->answerBox->cursorPosition(), 3);
    QCOMPARE(QApplication::focusWidget(), w->nextButton);
    QVERIFY(w->logBox->toPlainText().isEmpty());
    m_recorder->clear();

    // The next item brings the focus back into the answer box, behind the word.
    w->answerBox->setText(MissingWordItems[std::size_t(first)].answer.toString());
    QTest::mouseClick(w->nextButton, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), w->answerBox);
    QCOMPARE(w->answerBox->cursorPosition(), w->answerBox->text().size());

    // The first item was answered above, so finishPass() returns the other 15, or 32 in the
    // extended variant, and the first is put back in front.
    const QList<int> order = QList<int>{first} + finishPass(w);
    const int size = extended ? 33 : 16;
    QCOMPARE(order.size(), size);
    QCOMPARE(order.first(), first);
    // The set has as many members as the list, so nothing was repeated; with each index from 0 to
    // size - 1 present, the pass is a permutation of its items.
    QSet<int> seen(order.begin(), order.end());
    QCOMPARE(seen.size(), size);
    for (int i = 0; i < size; ++i)
        QVERIFY(seen.contains(i));

    // Only the end of the pass was announced.
    QCOMPARE(events(*m_recorder), QStringList({u"beep"_s, u"stop: "_s + PassEnd}));
    QCOMPARE(m_recorder->lastMessage().title, app().msgTitle);
    QStringList expected;
    for (const int i : order)
        expected << logLineOf(i, MissingWordItems[std::size_t(i)].answer.toString());
    QCOMPARE(logLines(w), expected);
    QScrollBar *bar = w->logBox->verticalScrollBar();
    // The log has to overflow its box, otherwise the next comparison, which checks that it is
    // scrolled to its last line, would hold for an unscrolled log as well.
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());

    QVERIFY(w->startButton->isEnabled());
    QCOMPARE(w->startButton->text(), u"&Restart"_s);
    QCOMPARE(w->startButton->accessibleName(), u"Restart"_s);
    QVERIFY(!w->nextButton->isEnabled());
    // With Next disabled there is no default button left, and the focus goes to Restart.
    QCOMPARE(w->defaultButton(), nullptr);
    QVERIFY(w->answerBox->text().isEmpty() && w->openingBox->text().isEmpty());
    QVERIFY(w->restBox->text().isEmpty() && w->hintLabel->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), w->startButton);

    // Enter in the answer box has no default button to press any more.
    m_recorder->clear();
    w->answerBox->setFocus();
    QTest::keyClick(w->answerBox, Qt::Key_Return);
    QVERIFY(m_recorder->entries.isEmpty());
}

// Item 0 expects "kertünk", and the box starts as " kert". In these boxes the minus key types ü,
// so "-nk" completes the word. Outer blanks are forgiven, but a capital K, a blank inside or a
// missing accent is not. After a rejection, a run of blanks is shown as one: four typed blanks
// before "ünk" leave " kert ünk".
void TestMissingWordWindow::itemZero_data()
{
    QTest::addColumn<QString>("typed"); // behind the word, or replacing it when starting with '='
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("boxAfter");
    QTest::newRow("suffix typed with the minus key") << u"-nk"_s << true << QString();
    QTest::newRow("suffix typed as ü") << u"ünk"_s << true << QString();
    QTest::newRow("trailing spaces") << u"ünk   "_s << true << QString();
    QTest::newRow("leading spaces") << u"=   kertünk"_s << true << QString();
    QTest::newRow("capital K is not corrected") << u"=Kertünk"_s << false << u"Kertünk"_s;
    QTest::newRow("space inside") << u" ünk"_s << false << u" kert ünk"_s;
    QTest::newRow("run of spaces shows as one") << u"    ünk"_s << false << u" kert ünk"_s;
    QTest::newRow("without accent") << u"unk"_s << false << u" kertunk"_s;
}

void TestMissingWordWindow::itemZero()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, boxAfter);
    MissingWordWindow *w = open();
    QVERIFY(w);
    QTest::mouseClick(w->startButton, Qt::LeftButton);
    QVERIFY(advanceTo(w, 0));
    // How many items came before item 0 depends on the random order, so the log is compared
    // relative to this count.
    const int linesBefore = int(logLines(w).size());
    QCOMPARE(w->openingBox->text(), u"Nekünk nincs"_s);
    QCOMPARE(w->answerBox->text(), u" kert"_s);
    QCOMPARE(w->restBox->text(), u" ."_s);
    QCOMPARE(w->hintLabel->text(), u"  kert..."_s);
    QCOMPARE(QApplication::focusWidget(), w->answerBox);
    // One blank plus the four letters of "kert" put the cursor at 5.
    QCOMPARE(w->answerBox->cursorPosition(), 5);
    m_recorder->clear();

    if (typed.startsWith(u'=')) {
        QTest::keyClick(w->answerBox, Qt::Key_A, Qt::ControlModifier);
        typed.remove(0, 1);
    }
    // '=' would type ó; the marker is gone before typing.
    typeText(w->answerBox, typed);
    QTest::keyClick(w->answerBox, Qt::Key_Return);

    if (accepted) {
        QVERIFY(m_recorder->entries.isEmpty());
        QCOMPARE(logLines(w).size(), linesBefore + 1);
        QCOMPARE(logLines(w).last(), u"Nekünk nincs kertünk."_s);
        const int next = shownItem(w);
        // Item 0 has been used up and the standard pass goes up to index 15, so the next item must
        // lie between 1 and 15.
        QVERIFY(next > 0 && next <= 15);
    } else {
        QCOMPARE(events(*m_recorder), QStringList({u"beep"_s, wrong()}));
        QCOMPARE(w->answerBox->text(), boxAfter);
        QCOMPARE(w->answerBox->cursorPosition(), boxAfter.size());
        QCOMPARE(w->openingBox->text(), u"Nekünk nincs"_s);
        QCOMPARE(w->hintLabel->text(), u"  kert..."_s);
        QCOMPARE(logLines(w).size(), linesBefore);
    }
}

// Pronoun items give no word, only a blank, and their answer starts the sentence. A small first
// letter brings the capital-letter warning and is corrected, after which the answer is judged:
// "nektek" for item 8 is warned about and accepted, "nekik" is warned about and then rejected.
// Items 10 and 11 accept Nekik, and item 10 also Önöknek. The zero key types ö, so "0n0knek"
// becomes "önöknek".
void TestMissingWordWindow::pronounItems_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed"); // behind the box's single space
    QTest::addColumn<bool>("warned");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("boxAfter"); // the box trimmed, its first letter a capital
    QTest::newRow("8 small letter") << 8 << u"nektek"_s << true << true << u"Nektek"_s;
    QTest::newRow("8 capital") << 8 << u"Nektek"_s << false << true << u"Nektek"_s;
    QTest::newRow("8 spaces around") << 8 << u"  nektek  "_s << true << true << u"Nektek"_s;
    QTest::newRow("8 wrong pronoun") << 8 << u"nekik"_s << true << false << u"Nekik"_s;
    QTest::newRow("8 nothing typed") << 8 << QString() << false << false << QString();
    QTest::newRow("10 Nekik") << 10 << u"Nekik"_s << false << true << u"Nekik"_s;
    QTest::newRow("10 Önöknek") << 10 << u"Önöknek"_s << false << true << u"Önöknek"_s;
    QTest::newRow("10 nekik") << 10 << u"nekik"_s << true << true << u"Nekik"_s;
    QTest::newRow("10 önöknek from the zero key")
        << 10 << u"0n0knek"_s << true << true << u"Önöknek"_s;
    QTest::newRow("10 Nektek") << 10 << u"Nektek"_s << false << false << u"Nektek"_s;
    QTest::newRow("11 Nekik") << 11 << u"Nekik"_s << false << true << u"Nekik"_s;
}

void TestMissingWordWindow::pronounItems()
{
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(bool, warned);
    QFETCH(bool, accepted);
    QFETCH(QString, boxAfter);
    MissingWordWindow *w = open();
    QVERIFY(w);
    QTest::mouseClick(w->startButton, Qt::LeftButton);
    QVERIFY(advanceTo(w, index));
    // Item 8 has an empty opening and word, so its start state is spelled out here: a single blank
    // in the answer box and no hint.
    if (index == 8) {
        QCOMPARE(w->openingBox->text(), QString());
        QCOMPARE(w->answerBox->text(), u" "_s);
        QCOMPARE(w->restBox->text(), u" is van kutyátok?"_s);
        QCOMPARE(w->hintLabel->text(), QString());
    }
    const int linesBefore = int(logLines(w).size());
    m_recorder->clear();
    QString boxDuringWarning;
    // Reads the answer box at the moment the warning is raised. Checking only afterwards could not
    // tell whether the box was trimmed and capitalised before the warning or after it.
    m_recorder->onMessage = [&](const MessageRecorder::Entry &e) {
        if (e.text == CapitalWarning)
            boxDuringWarning = w->answerBox->text();
    };

    typeText(w->answerBox, typed);
    QTest::keyClick(w->answerBox, Qt::Key_Return);

    // The order matters: the warning with its beep comes first, the verdict with its own beep
    // second. An accepted answer adds nothing, and an answer with a capital skips the warning.
    QStringList expected;
    if (warned) {
        expected << u"beep"_s << u"exclamation: "_s + CapitalWarning;
        QCOMPARE(boxDuringWarning, boxAfter);
    }
    if (!accepted)
        expected << u"beep"_s << wrong();
    QCOMPARE(events(*m_recorder), expected);
    if (accepted) {
        QCOMPARE(logLines(w).size(), linesBefore + 1);
        // The log gets the corrected form: "nektek" typed for item 8 is logged as "Nektek".
        QCOMPARE(logLines(w).last(), logLineOf(index, boxAfter));
        QVERIFY(shownItem(w) != index);
    } else {
        QCOMPARE(w->answerBox->text(), boxAfter);
        QCOMPARE(w->restBox->text(), u' ' + MissingWordItems[std::size_t(index)].sentenceEnd);
        QCOMPARE(logLines(w).size(), linesBefore);
    }
}

// Each mark is a start and a length within the trimmed answer, without the leading blank of the
// box. In "kertunk" the u is at 4, so {4, 1}. Length 0 marks a place where a letter is missing: in
// "telefonuk" the j belongs before position 7, so {7, 0}. "Nekik" has both kinds: the i at 3, and
// a gap before the final k at 4.
void TestMissingWordWindow::wrongAnswerNamesTheMistake_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("typed"); // behind the box's single space
    QTest::addColumn<QString>("diagnosis");
    QTest::addColumn<QList<AnswerSpan>>("marks");
    using Marks = QList<AnswerSpan>;
    QTest::newRow("0 kertunk: vowel harmony")
        << 0 << u"unk"_s
        << u"Vowel harmony: \"kert\" takes endings with front vowels (e, ö, ü): \"ü\", not \"u\"."_s
        << Marks{{4, 1}};
    QTest::newRow("2 könyvtárotok: linking vowel")
        << 2 << u"otok"_s
        << u"The linking vowel (the vowel that joins \"könyvtár\" to -tok) is \"a\", not \"o\"."_s
        << Marks{{8, 1}};
    QTest::newRow("3 telefonuk: the j")
        << 3 << u"uk"_s << u"\"telefon\" takes the \"their\" ending with j."_s << Marks{{7, 0}};
    QTest::newRow("1 Önöknek: the formal you takes the their endings")
        << 1 << u"otok"_s
        << u"That ending means \"your (plural)\"; \"their\" (Önök, the formal \"you\", takes it) is asked for here."_s
        << Marks{{7, 3}};
    QTest::newRow("8 nekik: the pronoun agrees with the suffix")
        << 8 << u"nekik"_s
        << u"The pronoun must match the owner in \"kutyátok\": look at its ending."_s
        << Marks{{3, 1}, {4, 0}};
    // "kertunkk" has a surplus k besides the wrong vowel and gets no explanation: the informative
    // text and the marks stay empty while beep and box appear as usual.
    QTest::newRow("0 not explained: the box as ever") << 0 << u"unkk"_s << QString() << Marks{};
}

void TestMissingWordWindow::wrongAnswerNamesTheMistake()
{
    QFETCH(int, index);
    QFETCH(QString, typed);
    QFETCH(QString, diagnosis);
    MissingWordWindow *w = open();
    QVERIFY(w);
    QTest::mouseClick(w->startButton, Qt::LeftButton);
    QVERIFY(advanceTo(w, index));
    m_recorder->clear();

    typeText(w->answerBox, typed);
    QTest::keyClick(w->answerBox, Qt::Key_Return);

    // The same beep and box as every wrong answer, the mistake named under its text.
    const MessageRecorder::Entry box = m_recorder->lastMessage();
    // Only the last two events are compared, because "nekik" for item 8 first brings the
    // capital-letter warning and its beep, which makes four in all.
    QCOMPARE(
        events(*m_recorder).mid(events(*m_recorder).size() - 2), QStringList({u"beep"_s, wrong()}));
    QCOMPARE(box.title, app().msgTitle);
    QCOMPARE(box.informativeText, diagnosis);
    QFETCH(QList<AnswerSpan>, marks);
    QCOMPARE(box.markedAnswer.spans, marks);
    // The item stays on show for another try.
    QCOMPARE(w->restBox->text(), u' ' + MissingWordItems[std::size_t(index)].sentenceEnd);
}

// For items 10 and 15 both accepted pronouns are named, whichever one the item lists as its
// answer. Before the first Start there is no solution to tell, and the text ends after the colon
// and its blank.
void TestMissingWordWindow::solution_data()
{
    QTest::addColumn<int>("index"); // -1: before the first Start
    QTest::addColumn<QString>("text");
    QTest::newRow("before the first Start") << -1 << u"The correct solution is: "_s;
    QTest::newRow("suffix item") << 0 << u"The correct solution is: kertünk"_s;
    QTest::newRow("pronoun item") << 8 << u"The correct solution is: Nektek"_s;
    QTest::newRow("choice item") << 10 << u"The correct solution is: Nekik/Önöknek"_s;
    QTest::newRow("choice item listed Önöknek")
        << 15 << u"The correct solution is: Nekik/Önöknek"_s;
}

void TestMissingWordWindow::solution()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    MissingWordWindow *w = open();
    QVERIFY(w);
    if (index >= 0) {
        QTest::mouseClick(w->startButton, Qt::LeftButton);
        QVERIFY(advanceTo(w, index));
    }
    // Asking for the solution must not count as an attempt: box, log and item are compared with
    // their state before the click. The box comes without a beep, and the focus returns to the
    // answer box.
    const QString box = w->answerBox->text();
    const QString log = w->logBox->toPlainText();
    m_recorder->clear();
    QTest::mouseClick(w->solutionButton, Qt::LeftButton);
    QCOMPARE(events(*m_recorder), QStringList({u"information: "_s + text}));
    QCOMPARE(m_recorder->lastMessage().title, app().msgTitle);
    QCOMPARE(QApplication::focusWidget(), w->answerBox);
    QCOMPARE(w->answerBox->text(), box);
    QCOMPARE(w->logBox->toPlainText(), log);
    if (index >= 0)
        QCOMPARE(shownItem(w), index);
}

// The variants differ in what Restart does to the log. Two standard passes leave 2 * 16 = 32
// lines; after two extended ones only the 33 of the second remain.
void TestMissingWordWindow::restart_data()
{
    QTest::addColumn<bool>("extended");
    QTest::newRow("standard keeps the log") << false;
    QTest::newRow("extended empties the log") << true;
}

void TestMissingWordWindow::restart()
{
    QFETCH(bool, extended);
    MissingWordWindow *w = open();
    QVERIFY(w);
    if (extended)
        QTest::mouseClick(w->plusButton, Qt::LeftButton);
    QTest::mouseClick(w->startButton, Qt::LeftButton);
    const QList<int> firstPass = finishPass(w);
    const int size = extended ? 33 : 16;
    QCOMPARE(firstPass.size(), size);
    const QStringList firstLog = logLines(w);

    m_recorder->clear();
    QTest::mouseClick(w->startButton, Qt::LeftButton);
    // The button is disabled again but keeps its "Restart" text while the second pass runs.
    QCOMPARE(w->startButton->text(), u"&Restart"_s);
    QVERIFY(!w->startButton->isEnabled());
    QVERIFY(w->nextButton->isEnabled());
    QCOMPARE(w->defaultButton(), w->nextButton);
    QVERIFY(shownItem(w) >= 0);
    QCOMPARE(logLines(w), extended ? QStringList() : firstLog);

    const QList<int> secondPass = finishPass(w);
    QCOMPARE(secondPass.size(), size);
    QCOMPARE(QSet<int>(secondPass.begin(), secondPass.end()).size(), size);
    QCOMPARE(events(*m_recorder), QStringList({u"beep"_s, u"stop: "_s + PassEnd}));
    QCOMPARE(logLines(w).size(), extended ? size : 2 * size);
}

// Leaves the window in the middle of a pass and comes back. The session remembers which items were
// shown, so the pass goes on although the window itself looks freshly opened, with an empty log
// and "Start" on its button.
void TestMissingWordWindow::reopeningMidPassGoesOn()
{
    MissingWordWindow *w = open();
    QVERIFY(w);
    QTest::mouseClick(w->startButton, Qt::LeftButton);
    // Five answers stay well within the sixteen items, so an item is on show in each round;
    // shownItem() must not be -1 when it serves as an index.
    for (int i = 0; i < 5; ++i)
        answer(w, MissingWordItems[std::size_t(shownItem(w))].answer.toString());
    QVERIFY(shownItem(w) >= 0); // the sixth item is on show
    QTest::mouseClick(w->exitButton(), Qt::LeftButton);
    QVERIFY(openWindow(u"alap"_s));

    w = open();
    QVERIFY(w);
    // The controls are new, the pass is not.
    QCOMPARE(w->startButton->text(), u"&Start"_s);
    QVERIFY(w->startButton->isEnabled());
    QVERIFY(w->plusInvitation->isVisible() && w->plusButton->isVisible());
    QVERIFY(w->answerBox->text().isEmpty() && w->openingBox->text().isEmpty());
    QVERIFY(w->restBox->text().isEmpty() && w->logBox->toPlainText().isEmpty());
    QTest::mouseClick(w->startButton, Qt::LeftButton);
    const QList<int> rest = finishPass(w);
    // Items count as used once shown, not once answered. Five were answered and the sixth was on
    // show when the window closed, so 16 - 6 = 10 are left and the sixth does not return.
    QCOMPARE(rest.size(), 10);
    QCOMPARE(events(*m_recorder), QStringList({u"beep"_s, u"stop: "_s + PassEnd}));

    // The pass after that is whole again.
    m_recorder->clear();
    QTest::mouseClick(w->startButton, Qt::LeftButton);
    QCOMPARE(finishPass(w).size(), 16);
}

// Plus is chosen but no pass is started before leaving. The new window offers Plus again as if
// nothing had been chosen, yet Start runs the extended pass of 33 items.
void TestMissingWordWindow::reopeningKeepsExtendedVariant()
{
    MissingWordWindow *w = open();
    QVERIFY(w);
    QTest::mouseClick(w->plusButton, Qt::LeftButton);
    QTest::mouseClick(w->exitButton(), Qt::LeftButton);
    w = open();
    QVERIFY(w);
    QVERIFY(w->plusInvitation->isVisible() && w->plusButton->isVisible());
    QTest::mouseClick(w->startButton, Qt::LeftButton);
    const QList<int> order = finishPass(w);
    QCOMPARE(order.size(), 33);
    QCOMPARE(QSet<int>(order.begin(), order.end()).size(), 33);
}

// The edge case of leaving when all sixteen items have been shown but one is unanswered. Nothing
// unused is left, yet Start must still present an item, and shownCount must stay at 16 instead of
// going to 17.
void TestMissingWordWindow::reopeningOnTheLastItemOfAPass()
{
    MissingWordWindow *w = open();
    QVERIFY(w);
    QTest::mouseClick(w->startButton, Qt::LeftButton);
    for (int i = 0; i < 15; ++i)
        answer(w, MissingWordItems[std::size_t(shownItem(w))].answer.toString());
    QVERIFY(shownItem(w) >= 0); // the sixteenth item is on show
    QCOMPARE(session().missingWord.shownCount, 16);
    QTest::mouseClick(w->exitButton(), Qt::LeftButton);

    w = open();
    QVERIFY(w);
    QTest::mouseClick(w->startButton, Qt::LeftButton);
    // One item is left to answer, and the count stays within the pass.
    QVERIFY(shownItem(w) >= 0);
    QCOMPARE(session().missingWord.shownCount, 16);
    m_recorder->clear();
    QCOMPARE(finishPass(w).size(), 1);
    QCOMPARE(events(*m_recorder), QStringList({u"beep"_s, u"stop: "_s + PassEnd}));
}

// Three states in which the answer box can be used though no pass is running. In each of them
// Enter and Next must stay silent.
void TestMissingWordWindow::nextWithoutRunningPass_data()
{
    QTest::addColumn<int>("situation");
    QTest::newRow("before the first Start") << 0;
    QTest::newRow("after Plus during a pass") << 1;
    QTest::newRow("menu row 3, before Start") << 2;
}

void TestMissingWordWindow::nextWithoutRunningPass()
{
    QFETCH(int, situation);
    MissingWordWindow *w = open(situation == 2 ? Destination::Exercise3 : Destination::Exercise2);
    QVERIFY(w);
    int onShow = -1;
    if (situation == 1) {
        QTest::mouseClick(w->startButton, Qt::LeftButton);
        answer(w, MissingWordItems[std::size_t(shownItem(w))].answer.toString());
        // Noted before Plus is pressed, because Plus empties the answer box and shownItem() can
        // then no longer recognise the item.
        onShow = shownItem(w);
        QVERIFY(onShow >= 0);
        QTest::mouseClick(w->plusButton, Qt::LeftButton);
        QVERIFY(w->logBox->toPlainText().isEmpty());
        QVERIFY(w->answerBox->text().isEmpty());
        QVERIFY(w->startButton->isEnabled());
        QVERIFY(!w->plusButton->isVisible() && !w->plusInvitation->isVisible());
    }
    m_recorder->clear();

    w->answerBox->setFocus();
    // Nothing, the right answer to item 0, and a small-letter pronoun that would bring the
    // capital-letter warning during a pass. Each is tried with Enter and with a click. The last
    // one must still read "nektek" afterwards, so not even the correction of the first letter has
    // taken place.
    for (const QString &typed : {QString(), u"kertünk"_s, u"nektek"_s}) {
        answer(w, typed);
        QTest::mouseClick(w->nextButton, Qt::LeftButton);
    }
    QVERIFY(m_recorder->entries.isEmpty());
    QVERIFY(w->logBox->toPlainText().isEmpty());
    QCOMPARE(w->answerBox->text(), u"nektek"_s);
    QVERIFY(w->startButton->isEnabled());
    if (situation == 1) {
        // The sentence stays on show until the extended pass begins.
        QCOMPARE(w->openingBox->text(), MissingWordItems[std::size_t(onShow)].sentenceStart);
        QTest::mouseClick(w->startButton, Qt::LeftButton);
        // Two standard items had been shown before Plus, but the extended pass is whole: it starts
        // afresh and does not go on from them.
        QCOMPARE(finishPass(w).size(), 33);
    }
}

// The same window class also serves menu row 3, where the current exercise is 7 and no sentences
// appear. The test then switches the open window to exercise 2 with its grid button and checks
// that a normal pass follows.
void TestMissingWordWindow::menuRowThreeThenSwitchToExercise2()
{
    MissingWordWindow *w = open(Destination::Exercise3);
    QVERIFY(w);
    QCOMPARE(app().currentExercise, 7);
    QCOMPARE(w->windowTitle(), u" "_s);
    QCOMPARE(w->titleLabel->text(), DesignTitle);
    QVERIFY(!w->gridButton(Grid4)->isEnabled());
    QVERIFY(w->gridButton(Grid2)->isEnabled());

    // Start fills the lists but presents nothing.
    QTest::mouseClick(w->plusButton, Qt::LeftButton);
    QTest::mouseClick(w->startButton, Qt::LeftButton);
    QVERIFY(!w->startButton->isEnabled());
    QVERIFY(w->nextButton->isEnabled());
    QVERIFY(w->answerBox->text().isEmpty() && w->openingBox->text().isEmpty());
    QVERIFY(w->restBox->text().isEmpty() && w->hintLabel->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), w->answerBox);

    // Next still checks against item 0, and nothing is ever accepted.
    typeText(w->answerBox, u"kert-nk"_s);
    QTest::keyClick(w->answerBox, Qt::Key_Return);
    QCOMPARE(events(*m_recorder),
        QStringList({u"beep"_s, u"exclamation: "_s + CapitalWarning, u"beep"_s, wrong()}));
    QCOMPARE(w->answerBox->text(), u"Kertünk"_s);
    QVERIFY(w->logBox->toPlainText().isEmpty());
    m_recorder->clear();
    QTest::mouseClick(w->solutionButton, Qt::LeftButton);
    QCOMPARE(
        events(*m_recorder), QStringList({u"information: The correct solution is: kertünk"_s}));

    m_recorder->clear();
    QTest::mouseClick(w->gridButton(Grid2), Qt::LeftButton);
    QCOMPARE(app().currentExercise, 5);
    // The switch takes place in the same window object: no second one is opened, and its title bar
    // keeps the single blank from menu row 3 while the exercise title changes.
    QCOMPARE(openWindow(u"d4"_s), w);
    QCOMPARE(w->windowTitle(), u" "_s);
    QCOMPARE(w->titleLabel->text(), ExerciseTitle);
    QVERIFY(w->hintLabel->isVisible());
    for (QPushButton *b : {w->gridButton(Grid1a), w->gridButton(Grid1b), w->gridButton(Grid1c),
             w->gridButton(Grid1ac), w->gridButton(GridBlank2), w->gridButton(Grid4),
             w->gridButton(GridBlank4)})
        QVERIFY2(b->isEnabled(), qPrintable(b->objectName()));
    QVERIFY(!w->gridButton(Grid2)->isEnabled());
    QVERIFY(w->startButton->isEnabled());
    QCOMPARE(w->startButton->text(), u"&Start"_s);
    // The pass begun under menu row 3 is over after the switch, so Enter does nothing until Start
    // is pressed again.
    QTest::keyClick(w->answerBox, Qt::Key_Return);
    QVERIFY(m_recorder->entries.isEmpty());

    // Exercise 2 in its standard variant, although Plus had been chosen.
    QTest::mouseClick(w->startButton, Qt::LeftButton);
    QVERIFY(w->plusInvitation->isVisible() && w->plusButton->isVisible());
    const QList<int> order = finishPass(w);
    QCOMPARE(order.size(), 16);
    QCOMPARE(QSet<int>(order.begin(), order.end()).size(), 16);
    QCOMPARE(events(*m_recorder), QStringList({u"beep"_s, u"stop: "_s + PassEnd}));
}

// After the help box closes, the focus is back in the answer box with the cursor behind the word,
// so typing can go on.
void TestMissingWordWindow::helpReturnsToAnswerBox()
{
    MissingWordWindow *w = open();
    QVERIFY(w);
    QTest::mouseClick(w->startButton, Qt::LeftButton);
    QTest::mouseClick(w->helpButton(), Qt::LeftButton);
    QCOMPARE(m_recorder->lastMessage().icon, MessageIcon::Information);
    QCOMPARE(QApplication::focusWidget(), w->answerBox);
    QCOMPARE(w->answerBox->cursorPosition(), w->answerBox->text().size());
}

// Checks the collapsing of blanks on a very long text. Each round adds 4 + 2000 = 2004 characters,
// so 50 rounds pass the limit with 100200, and the expected result is "kert " fifty times, 250
// characters. The last blank remains, since outer runs are shortened to one blank and not removed.
void TestMissingWordWindow::longAnswerCollapsesInTheBox()
{
    MissingWordWindow *w = open();
    QVERIFY(w);
    QTest::mouseClick(w->startButton, Qt::LeftButton);
    QVERIFY(advanceTo(w, 0));
    QString text;
    QString shown;
    while (text.size() < 100000) {
        text += u"kert" + QString(2000, u' ');
        shown += u"kert ";
    }
    w->answerBox->setText(text); // as if pasted
    // Makes sure the box took the whole text. If it cut the text off at some maximum length, the
    // test would no longer cover the long case.
    QCOMPARE(w->answerBox->text().size(), text.size());
    m_recorder->clear();
    QTest::keyClick(w->answerBox, Qt::Key_Return);
    QCOMPARE(w->answerBox->text(), shown);
    QCOMPARE(events(*m_recorder).last(), wrong());
}

// Supplies main() with an application object, which widgets need before they can be created. The
// generated moc source is included after it because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_MAIN(TestMissingWordWindow)
#include "tst_missing_word_window.moc"
