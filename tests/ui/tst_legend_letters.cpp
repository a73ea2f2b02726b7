// A click on a letter of the character legend types it into the answer box of the exercise,
// as the mapped keys do: in the three real windows, with the letter's place on screen worked
// out here from the font, not from the program's own hit-test.

#include "app/navigation.h"
#include "core/app_values.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/possessive_drill/drill_window.h"
#include "message_recorder.h"
#include "typing.h"
#include "ui/exercise_window.h"
#include "ui/message_service.h"
#include "ui/text_box.h"
#include "window_helpers.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using namespace zumpo::testing;

namespace
{

// The legend's letters, in its order.
const QString SmallLetters = u"\u00E1\u00E9\u00ED\u00F3\u00F6\u0151\u00FA\u00FC\u0171"_s;

// Names the exercise to open for a window's object name: d1 gives Exercise1a, d4 gives Exercise2,
// and d5, like any other name, falls through to Exercise4. A misspelt name is caught later, when
// open() compares the object name of the window it got.
Destination destinationOf(const QString &window)
{
    if (window == u"d1"_s)
        return Destination::Exercise1a;
    if (window == u"d4"_s)
        return Destination::Exercise2;
    return Destination::Exercise4;
}

// The queued focus handlers run once the event loop turns.
void runQueued()
{
    // A handler that runs in one pass may queue further work, so a few passes are made before the
    // caller looks at the focus.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

QWidget *focused()
{
    return QApplication::focusWidget();
}

// The position is in the widget's own coordinates. The queue is run before returning, so callers
// can check focus and text straight after the click.
void click(QWidget *widget, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::mouseClick(widget, Qt::LeftButton, modifiers, at);
    runQueued();
}

void click(QWidget *widget)
{
    click(widget, widget->rect().center());
}

// The legend draws its text on one line, centred in the box inside its frame.
QRectF textBounds(const QLabel *legend)
{
    // With a contents rectangle starting at x 1, 400 wide, and a text 300 wide, the text starts at
    // 1 + (400 - 300) / 2 = 51. A text wider than the box would give a start left of it.
    const QFontMetricsF metrics(legend->font());
    const QRectF inside = legend->contentsRect();
    const qreal width = metrics.horizontalAdvance(legend->text());
    return QRectF(inside.left() + (inside.width() - width) / 2,
        inside.top() + (inside.height() - metrics.height()) / 2, width, metrics.height());
}

// The middle of the character at index `at` of the legend's text.
QPoint characterCentre(const QLabel *legend, qsizetype at)
{
    // The x is the start of the text, plus the advance of all before the character, plus half its
    // own advance: from 51, with 20 before it and a width of 8, that is 75. The index must lie
    // inside the text.
    const QFontMetricsF metrics(legend->font());
    const QString text = legend->text();
    const qreal x = textBounds(legend).left() + metrics.horizontalAdvance(text.left(at))
        + metrics.horizontalAdvance(text.at(at)) / 2;
    return QPointF(x, legend->contentsRect().center().y()).toPoint();
}

// Takes the first occurrence of the letter, which must be in the legend: a missing one would pass
// index -1 on to characterCentre().
QPoint letterCentre(const QLabel *legend, QChar letter)
{
    return characterCentre(legend, legend->text().indexOf(letter));
}

// A frame with two answer boxes and a button, to follow which box had the focus last.
class TwoBoxWindow : public ExerciseWindow
{
public:
    // The boxes are registered in index order, which matters to the case where neither has had the
    // focus and box 0 is expected to take the letter. They stand at x 20 and 220, each 180 wide,
    // clear of the button at 420.
    TwoBoxWindow() : ExerciseWindow(design())
    {
        for (int i = 0; i < 2; ++i) {
            boxes[std::size_t(i)] = new TextBox(client());
            boxes[std::size_t(i)]->setGeometry(20 + 200 * i, 150, 180, 30);
            addAnswerBox(boxes[std::size_t(i)]);
        }
        button = new QPushButton(u"Other"_s, client());
        button->setGeometry(420, 150, 80, 30);
    }

    std::array<TextBox *, 2> boxes{};
    QPushButton *button = nullptr;

protected:
    QString captionAtLoad() const override { return u"two boxes"_s; }
    void present(Destination) override { }

private:
    static FrameDesign design() { return testing::testFrameDesign(u"twoBoxes"_s); }
};

} // namespace

// Each case opens a window, brings up the legend, clicks at a computed place and compares the
// box's text, caret and focus. The helpers work on m_window, so a case sets it, through open() or
// directly, before calling legend(), showLegend() or answerBox().
class TestLegendLetters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every data row gets a fresh start and an empty recorder, so a check that no message came
    // covers that row alone.
    void init()
    {
        freshStart();
        initMessageTexts();
        m_recorder = std::make_unique<MessageRecorder>();
    }
    void cleanup()
    {
        // The windows go before the recorder, so it is still there while they close. m_window is
        // not cleared and must not be used until the next case has set it.
        removeAllWindows();
        m_recorder.reset();
    }

    void lettersAreDrawnWhereTheTestClicks_data();
    void lettersAreDrawnWhereTheTestClicks();
    void letterGoesIntoTheAnswerBox_data();
    void letterGoesIntoTheAnswerBox();
    void letterReplacesTheSelectionAndCanBeUndone_data();
    void letterReplacesTheSelectionAndCanBeUndone();
    void focusComesBackToTheBox_data();
    void focusComesBackToTheBox();
    void boxNeverFocusedTakesTheLetter_data();
    void boxNeverFocusedTakesTheLetter();
    void lastFocusedGapTakesTheLetter();
    void letterGoesToTheBoxFocusedLast_data();
    void letterGoesToTheBoxFocusedLast();
    void letterInAGapCountsAsAKey();
    void clicksBesideTheLettersDoNothing_data();
    void clicksBesideTheLettersDoNothing();
    void legendKeepsItsLook_data();
    void legendKeepsItsLook();

private:
    void open(const QString &name);
    // The box the letters go to by default: the answer box, or the current gap.
    TextBox *answerBox() const;
    QLabel *legend() const { return m_window->legendLabel(); }
    void showLegend();
    // Clicks into the box, puts the caret at the end and types there.
    void typeAtEnd(TextBox *box, const QString &text);

    std::unique_ptr<MessageRecorder> m_recorder;
    // Not owned here. The base type is enough for the legend and the Char button; cases that need
    // gaps or a start button cast it.
    ExerciseWindow *m_window = nullptr;
};

// Compares the object name as well, so a case cannot run on the wrong exercise. A failed check
// returns from this helper and marks the running case as failed.
void TestLegendLetters::open(const QString &name)
{
    m_window = openExercise<ExerciseWindow>(destinationOf(name));
    QVERIFY(m_window);
    QCOMPARE(m_window->objectName(), name);
    runQueued();
}

// Tries the drill, then the missing-word window, and takes anything else to be the gap text, whose
// gap 0 is returned. A TwoBoxWindow fits none of these, so its case uses its own boxes.
TextBox *TestLegendLetters::answerBox() const
{
    if (auto *drill = qobject_cast<DrillWindow *>(m_window))
        return drill->answerBox;
    if (auto *sentences = qobject_cast<MissingWordWindow *>(m_window))
        return sentences->answerBox;
    return qobject_cast<GapTextWindow *>(m_window)->gaps.front();
}

// Char is a toggle, so this is for a legend that is still hidden. The click can also move the
// focus, which is why cases click into their box afterwards.
void TestLegendLetters::showLegend()
{
    click(m_window->charButton());
    QVERIFY(legend()->isVisible());
}

void TestLegendLetters::typeAtEnd(TextBox *box, const QString &text)
{
    click(box);
    // The click leaves the caret wherever it landed in the text, so End is needed to type behind
    // what the box already holds, such as a gap's base word.
    QTest::keyClick(box, Qt::Key_End);
    typeText(box, text);
}

// One row for each window; two other cases reuse this table by calling it from their own data
// slots.
void TestLegendLetters::lettersAreDrawnWhereTheTestClicks_data()
{
    QTest::addColumn<QString>("window");
    for (const QString &window : {u"d1"_s, u"d4"_s, u"d5"_s})
        QTest::newRow(qPrintable(window)) << window;
}

void TestLegendLetters::lettersAreDrawnWhereTheTestClicks()
{
    QFETCH(QString, window);
    open(window);
    showLegend();
    // The places computed here hold for a text on one line.
    QVERIFY(textBounds(legend()).width() <= legend()->contentsRect().width());

    // The picture is in device pixels while the computed places are in widget coordinates, so each
    // point is multiplied by the scale: at 2, the point (10, 5) is read at pixel (20, 10).
    const QImage picture = legend()->grab().toImage();
    const qreal scale = picture.devicePixelRatio();
    const QRect inside = legend()->contentsRect();
    // The background colour is sampled just inside the top left corner, which the centred text has
    // to leave free.
    const QRgb paper = picture.pixel(QPoint(inside.left() + 1, inside.top() + 1) * scale);
    // Ink in a column of the line: some pixel of it is not the paper.
    const auto inkAt = [&](int x) {
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            if (picture.pixel(QPoint(x, y) * scale) != paper)
                return true;
        }
        return false;
    };
    for (const QChar letter : SmallLetters) {
        const int x = letterCentre(legend(), letter).x();
        // The columns on either side count too, since rounding to whole pixels can put the centre
        // just off a thin stroke.
        QVERIFY2(inkAt(x - 1) || inkAt(x) || inkAt(x + 1), qPrintable(QString(letter)));
    }
    // The space between a letter and its key's bracket is paper.
    const qsizetype space = legend()->text().indexOf(u'(') - 1;
    // This is the counterpart to the loop above: it shows that inkAt() can also answer no, so
    // finding ink under the letters means something.
    QCOMPARE(legend()->text().at(space), u' ');
    QVERIFY(!inkAt(characterCentre(legend(), space).x()));
}

// Three windows, nine letters, with and without Shift, make 54 rows. The last column is what
// should arrive in the box: the letter itself, or its capital with Shift.
void TestLegendLetters::letterGoesIntoTheAnswerBox_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QChar>("letter");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QChar>("typed");
    for (const QString &window : {u"d1"_s, u"d4"_s, u"d5"_s}) {
        for (const QChar letter : SmallLetters) {
            QTest::addRow("%s %s", qPrintable(window), qPrintable(QString(letter)))
                << window << letter << false << letter;
            QTest::addRow("%s Shift+%s", qPrintable(window), qPrintable(QString(letter)))
                << window << letter << true << letter.toUpper();
        }
    }
}

void TestLegendLetters::letterGoesIntoTheAnswerBox()
{
    QFETCH(QString, window);
    QFETCH(QChar, letter);
    QFETCH(bool, shift);
    QFETCH(QChar, typed);
    open(window);
    showLegend();
    TextBox *box = answerBox();
    // A typed letter first, so the case shows that the legend adds at the caret and does not
    // replace the text. The text is read after it: with just "k" in the box, the caret must end at
    // 2.
    typeAtEnd(box, u"k"_s);
    const QString before = box->text();

    click(legend(), letterCentre(legend(), letter), shift ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(box->text(), before + typed);
    QCOMPARE(box->cursorPosition(), before.size() + 1);
    QCOMPARE(focused(), box);
    QVERIFY(m_recorder->entries.isEmpty());
}

void TestLegendLetters::letterReplacesTheSelectionAndCanBeUndone_data()
{
    lettersAreDrawnWhereTheTestClicks_data();
}

void TestLegendLetters::letterReplacesTheSelectionAndCanBeUndone()
{
    QFETCH(QString, window);
    open(window);
    showLegend();
    TextBox *box = answerBox();
    click(box);
    // Selecting everything first makes the typed word replace whatever the window put into the
    // box.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    typeText(box, u"hazunk"_s);
    // The learner selects the "a" with the keys.
    QTest::keyClick(box, Qt::Key_End);
    // End puts the caret at 6 in "hazunk" and four steps left bring it to 2, so one more step with
    // Shift selects the character at index 1.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(box->selectedText(), u"a"_s);

    // The spies start after the typing, so their counts cover the click alone.
    QSignalSpy edited(box, &QLineEdit::textEdited);
    QSignalSpy changed(box, &QLineEdit::textChanged);
    QSignalSpy keyDown(box, &TextBox::keyDown);
    click(legend(), letterCentre(legend(), u'\u00E1'));
    QCOMPARE(box->text(), u"h\u00E1zunk"_s);
    QCOMPARE(box->cursorPosition(), 2);
    QVERIFY(!box->hasSelectedText());
    // One textEdited and one textChanged mean that removing the selection and inserting the letter
    // is a single edit. QLineEdit emits textEdited for editing by the user and not for setText().
    QCOMPARE(edited.count(), 1);
    QCOMPARE(edited.at(0).at(0).toString(), u"h\u00E1zunk"_s);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(keyDown.count(), 1);
    QCOMPARE(focused(), box);

    // One undo has to bring back the replaced "a", so the letter must enter through the line
    // edit's undo history.
    QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(box->text(), u"hazunk"_s);
}

// The drill has no Char row because its Char button puts the focus back into the box, and the case
// needs the focus elsewhere.
void TestLegendLetters::focusComesBackToTheBox_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("away");
    QTest::newRow("d1, Tab to Next") << u"d1"_s << u"tab"_s;
    QTest::newRow("d4, Tab to the sentence's rest") << u"d4"_s << u"tab"_s;
    QTest::newRow("d4, Char") << u"d4"_s << u"char twice"_s;
    QTest::newRow("d5, Char") << u"d5"_s << u"char twice"_s;
}

void TestLegendLetters::focusComesBackToTheBox()
{
    QFETCH(QString, window);
    QFETCH(QString, away);
    open(window);
    showLegend();
    TextBox *box = answerBox();
    click(box);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    typeText(box, u"hz"_s);
    // The caret now stands at 1, between "h" and "z", a place that tells an insertion there from
    // one at either end.
    QTest::keyClick(box, Qt::Key_Left);

    if (away == u"tab"_s) {
        QTest::keyClick(box, Qt::Key_Tab);
    } else {
        // Two clicks hide the legend and show it again, leaving it visible with the focus outside
        // the box.
        click(m_window->charButton());
        click(m_window->charButton());
    }
    runQueued();
    QVERIFY(legend()->isVisible());
    QVERIFY(focused() != box);

    // In at the caret the learner left, and the caret after it, as after a typed letter.
    click(legend(), letterCentre(legend(), u'\u00E1'));
    QCOMPARE(box->text(), u"h\u00E1z"_s);
    QCOMPARE(focused(), box);
    QCOMPARE(box->cursorPosition(), 2);
    // A second letter shows that the caret is really usable at 2 with nothing selected: if coming
    // back had selected the whole text, "b" would have replaced it.
    typeText(box, u"b"_s);
    QCOMPARE(box->text(), u"h\u00E1bz"_s);
    // The gap the learner goes on typing in is not checked.
    QVERIFY(m_recorder->entries.isEmpty());
}

void TestLegendLetters::boxNeverFocusedTakesTheLetter_data()
{
    // The drill's Char puts the focus into its box, and the gap text opens with it in gap 0.
    QTest::addColumn<QString>("window");
    QTest::newRow("d4") << u"d4"_s;
}

void TestLegendLetters::boxNeverFocusedTakesTheLetter()
{
    QFETCH(QString, window);
    open(window);
    TextBox *box = answerBox();
    // The text is read without clicking or typing in the box, since either would give it the focus
    // this case must do without.
    const QString before = box->text();
    showLegend();
    QVERIFY(focused() != box);

    click(legend(), letterCentre(legend(), u'\u00F6'));
    QCOMPARE(box->text(), before + u'\u00F6');
    QCOMPARE(focused(), box);
}

void TestLegendLetters::lastFocusedGapTakesTheLetter()
{
    open(u"d5"_s);
    auto *window = qobject_cast<GapTextWindow *>(m_window);
    showLegend();
    // Index 3, counted from gap 0. It is deliberately not the default gap, so a letter sent to gap
    // 0 would show up in the comparison below.
    TextBox *third = window->gaps.at(3);
    typeAtEnd(third, u"x"_s);
    const QString before = third->text();
    const QString first = window->gaps.front()->text();
    click(m_window->charButton());
    click(m_window->charButton());
    QCOMPARE(focused(), m_window->charButton());

    click(legend(), letterCentre(legend(), u'\u00FC'));
    QCOMPARE(third->text(), before + u'\u00FC');
    QCOMPARE(window->gaps.front()->text(), first);
    QCOMPARE(focused(), third);
    QVERIFY(m_recorder->entries.isEmpty());
}

// The list gives the boxes to click in order, and the number is the index expected to get the
// letter: the last in the list, or 0 when the list is empty.
void TestLegendLetters::letterGoesToTheBoxFocusedLast_data()
{
    QTest::addColumn<QList<int>>("focusedBoxes");
    QTest::addColumn<int>("typedInto");
    QTest::newRow("neither: the first") << QList<int>{} << 0;
    QTest::newRow("the second") << QList<int>{1} << 1;
    QTest::newRow("the second, then the first") << QList<int>{1, 0} << 0;
    QTest::newRow("the first, then the second") << QList<int>{0, 1} << 1;
}

void TestLegendLetters::letterGoesToTheBoxFocusedLast()
{
    QFETCH(QList<int>, focusedBoxes);
    QFETCH(int, typedInto);
    auto *window = new TwoBoxWindow;
    // This window is built directly and not through open(), so m_window is set by hand for
    // legend() to find its label.
    m_window = window;
    window->open();
    QVERIFY(activateAndWait(window));
    window->toggleLegend();
    for (const int box : focusedBoxes)
        click(window->boxes.at(std::size_t(box)));
    // The button takes the focus, so the target must come from what the window remembers and not
    // from the current focus.
    click(window->button);
    QCOMPARE(focused(), window->button);

    click(legend(), letterCentre(legend(), u'\u00FA'));
    TextBox *typed = window->boxes.at(std::size_t(typedInto));
    QCOMPARE(typed->text(), u"\u00FA"_s);
    // 1 - typedInto is the other box: 1 for 0, and 0 for 1.
    QVERIFY(window->boxes.at(std::size_t(1 - typedInto))->text().isEmpty());
    QCOMPARE(focused(), typed);
}

void TestLegendLetters::letterInAGapCountsAsAKey()
{
    open(u"d5"_s);
    auto *window = qobject_cast<GapTextWindow *>(m_window);
    click(window->startButton);
    showLegend();
    // Into gap 3 with a click, so only a key pressed in it makes leaving it a check.
    TextBox *third = window->gaps.at(3);
    click(third);
    QTest::keyClick(third, Qt::Key_End);
    // Started after End has been pressed, so the single keyDown counted below comes from the click
    // on the legend.
    QSignalSpy keyDown(third, &TextBox::keyDown);
    click(legend(), letterCentre(legend(), u'\u0151'));
    QCOMPARE(keyDown.count(), 1);
    QVERIFY(m_recorder->entries.isEmpty());

    // The base word with a letter behind it is wrong: leaving the gap checks it.
    click(window->gaps.at(4));
    QCOMPARE(m_recorder->beepCount(), 1);
    QCOMPARE(m_recorder->lastMessage().text, app().msgWrong);
}

// Six spots in each of three windows, 18 rows, all close to letters or to the ends of the text.
void TestLegendLetters::clicksBesideTheLettersDoNothing_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("spot");
    for (const QString &window : {u"d1"_s, u"d4"_s, u"d5"_s}) {
        for (const QString &spot : {u"apostrophe"_s, u"bracket"_s, u"semicolon"_s,
                 u"space after a letter"_s, u"left of the text"_s, u"right of the text"_s})
            QTest::addRow("%s, %s", qPrintable(window), qPrintable(spot)) << window << spot;
    }
}

void TestLegendLetters::clicksBesideTheLettersDoNothing()
{
    QFETCH(QString, window);
    QFETCH(QString, spot);
    open(window);
    showLegend();
    TextBox *box = answerBox();
    typeAtEnd(box, u"k"_s);
    const QString before = box->text();
    const QString text = legend()->text();

    // The spots at the ends lie 3 pixels outside the text: for a text from 51 to 351 they are x 48
    // and x 354. The others are centres of characters that are in the legend but are not letters
    // to type.
    QPoint at;
    const int middle = legend()->contentsRect().center().y();
    if (spot == u"apostrophe"_s)
        at = characterCentre(legend(), text.indexOf(u'\''));
    else if (spot == u"bracket"_s)
        at = characterCentre(legend(), text.indexOf(u'('));
    else if (spot == u"semicolon"_s)
        at = characterCentre(legend(), text.indexOf(u';'));
    else if (spot == u"space after a letter"_s)
        at = characterCentre(legend(), text.indexOf(u'\u00E9') + 1);
    else if (spot == u"left of the text"_s)
        at = QPoint(int(textBounds(legend()).left()) - 3, middle);
    else
        at = QPoint(int(textBounds(legend()).right()) + 3, middle);
    // The spot must still be on the label, or the click would prove nothing about how the legend
    // tells letters from the rest.
    QVERIFY(legend()->contentsRect().contains(at));

    QSignalSpy keyDown(box, &TextBox::keyDown);
    click(legend(), at);
    click(legend(), at, Qt::ShiftModifier);
    QCOMPARE(box->text(), before);
    QCOMPARE(keyDown.count(), 0);
    // typeAtEnd() left the focus in the box, and a click that types nothing must not take it away.
    QCOMPARE(focused(), box);
}

void TestLegendLetters::legendKeepsItsLook_data()
{
    lettersAreDrawnWhereTheTestClicks_data();
}

void TestLegendLetters::legendKeepsItsLook()
{
    QFETCH(QString, window);
    open(window);
    showLegend();
    QCOMPARE(legend()->toolTip(), u"Click a letter to type it."_s);
    // No control of its own inside, and the pointer and the text as they were.
    QVERIFY(legend()->findChildren<QWidget *>().isEmpty());
    // Qt sets this attribute when a widget is given a cursor of its own, so it must be off for the
    // pointer to stay unchanged.
    QVERIFY(!legend()->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(legend()->textFormat(), Qt::PlainText);
    // Compared with a newly made label, so the check follows Qt's default and names no particular
    // flags.
    QCOMPARE(legend()->textInteractionFlags(), QLabel().textInteractionFlags());
    // With NoFocus a click on the legend leaves the focus with the answer box.
    QCOMPARE(legend()->focusPolicy(), Qt::NoFocus);
}

QTEST_MAIN(TestLegendLetters)
#include "tst_legend_letters.moc"
