/*
 * Opens the drill window and works it as a learner would, with mouse clicks and key presses, then
 * compares labels, buttons, focus, history and message boxes with what is expected. A
 * MessageRecorder collects beeps and messages, so the tests can count them and read their texts.
 * The window's progress lies in session().drill, which outlives the window; tests read it to learn
 * which item is on show and change it to bring a certain row next. Most tests follow the same
 * path: open(), perhaps Plus, start(), then answer() with the form from expected().
 */
#include "app/navigation.h"
#include "app/session.h"
#include "core/app_values.h"
#include "core/random_choice.h"
#include "exercises/possessive_drill/drill_state.h"
#include "exercises/possessive_drill/drill_window.h"
#include "exercises/possessive_drill/possessive_generator.h"
#include "message_recorder.h"
#include "typing.h"
#include "ui/geometry.h"
#include "ui/message_service.h"
#include "ui/text_box.h"
#include "window_helpers.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <memory>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using zumpo::testing::activateAndWait;
using zumpo::testing::openExercise;
using zumpo::testing::openWindow;
using zumpo::testing::removeAllWindows;
using zumpo::testing::typeText;

// Both types travel through test data columns, AnswerSpan inside a QList, and so have to be known
// to the meta-type system.
Q_DECLARE_METATYPE(zumpo::Destination)
Q_DECLARE_METATYPE(zumpo::AnswerSpan)

namespace
{

using Kind = MessageRecorder::Entry::Kind;

const QString Completion
    = u"The exercise has been accomplished. If you want to restart it, click the \"Restart\" button."_s;

// Fetches the session's drill at each call and returns it by reference, so a test sees the
// window's latest changes and its own changes reach the window.
DrillState &state()
{
    return session().drill;
}

// The keys a learner presses on an English keyboard for a Hungarian word.
QString englishKeysFor(const QString &word)
{
    static const QString letters = u"áéíóöőúüű"_s;
    // The two strings are matched by position, so a letter added to one needs its key at the same
    // place in the other: "á" is typed with the apostrophe, "ü" with the hyphen. "házünk" becomes
    // "h'z-nk".
    static const QString keys = u"';`=0[]-\\"_s;
    QString typed;
    for (const QChar c : word) {
        const qsizetype at = letters.indexOf(c);
        // Letters outside the table have the same key on both keyboards and go through as they
        // are.
        typed.append(at < 0 ? c : keys.at(at));
    }
    return typed;
}

} // namespace

class TestDrillWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void opensInItsDesignState_data();
    void opensInItsDesignState();
    void controlsAtTheirPlaces_data();
    void controlsAtTheirPlaces();
    void everyReachableControlHasAName();
    void personPicturesAreDrawn();
    void startShowsTheFirstItem();
    void completeCoreRun_data();
    void completeCoreRun();
    void completeExtendedRun();
    void wrongTryIsMarkedAndKeepsTheRow();
    void wrongAnswerNamesTheRuleItMissed_data();
    void wrongAnswerNamesTheRuleItMissed();
    void historyOfAShortSequence();
    void solutionShowsEveryAcceptedForm_data();
    void solutionShowsEveryAcceptedForm();
    void nextOutsideARunDoesNothing();
    void plusResetsAndSelectsTheExtendedSet();
    void variantButtonResetsAndSwitches_data();
    void variantButtonResetsAndSwitches();
    void wrongFlagCarriesOverAVariantSwitch();
    void titleCarriesOneTag();
    void reopeningKeepsTheExtendedSetAndWrongFlag();
    void mappedKeysReachTheAnswer();
    void charMovesTheFocusToTheAnswer();

private:
    DrillWindow *open(Destination destination);
    void start(DrillWindow *window);
    void answer(DrillWindow *window, const QString &text, bool englishKeys = false);
    QString expected() const;
    // Leaves only the given row in the set, so that it comes next.
    void makeNext(DrillWindow *window, int row);

    // Made afresh for each test, so beeps and messages are counted from zero.
    std::unique_ptr<MessageRecorder> m_recorder;
};

void TestDrillWindow::init()
{
    resetAppValues();
    initMessageTexts();
    // The chosen set and a pending wrong try live in the session and survive a closed window.
    // Without a reset here they would pass from one test to the next and star its first answer.
    resetSession();
    seedRandom(20261222);
    m_recorder = std::make_unique<MessageRecorder>();
}

void TestDrillWindow::cleanup()
{
    // The windows go while the recorder still exists, so nothing they do on closing finds it gone.
    removeAllWindows();
    m_recorder.reset();
}

DrillWindow *TestDrillWindow::open(Destination destination)
{
    return openExercise<DrillWindow>(destination);
}

// Clicks the real button, so it works only when Start is enabled; during a run the button is
// disabled and the click has no effect.
void TestDrillWindow::start(DrillWindow *window)
{
    QTest::mouseClick(window->startButton, Qt::LeftButton);
}

void TestDrillWindow::answer(DrillWindow *window, const QString &text, bool englishKeys)
{
    // The learner clicks into the box, replaces the noun with the form and presses Enter.
    QTest::mouseClick(window->answerBox, Qt::LeftButton);
    // Start puts the noun into the box, and a wrong answer stays there. Selecting everything makes
    // the first key replace it instead of adding to it.
    window->answerBox->selectAll();
    typeText(window->answerBox, englishKeys ? englishKeysFor(text) : text);
    // Enter reaches Next because that is the window's default button; once Next is disabled the
    // same key checks nothing.
    QTest::keyClick(window->answerBox, Qt::Key_Return);
}

// Works the form out from row and person instead of reading the state's expectedAnswer. It must be
// called before the answer is given, since a right one moves the row on.
QString TestDrillWindow::expected() const
{
    return generateAnswer(state().itemRow, state().person);
}

// The wanted row must belong to the chosen set: a core run can reach rows 0 to 47 only, so for a
// higher one the caller presses Plus first.
void TestDrillWindow::makeNext(DrillWindow *window, int row)
{
    // Answer the current item right, with only the wanted row left in the set.
    for (int r = 0; r < NounRowCount; ++r) {
        if (r != row && r != state().itemRow)
            state().nounTable.emptyRow(r);
    }
    // The wanted row is already on show, so there is nothing to answer.
    if (state().itemRow == row)
        return;
    // Two rows are left, so two fewer than the total count as mastered: 46 of 48 in a core run.
    // The answer below makes it 47 and leaves the wanted row as the only one to draw. It also adds
    // an entry to the history.
    state().correctCount = state().itemTotal - 2;
    answer(window, expected());
}

// An empty hint marks 1a-c, where the person changes from item to item and a picture takes the
// place of the suffix hint. The last column is the grid button of the exercise itself.
void TestDrillWindow::opensInItsDesignState_data()
{
    QTest::addColumn<Destination>("destination");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<int>("disabledButton");
    QTest::newRow("1a") << Destination::Exercise1a << u"1a."_s << u"-nk/-unk/-ünk"_s << 0;
    QTest::newRow("1b") << Destination::Exercise1b << u"1b."_s
                        << u"-(o)tok/-(a)tok/-(e)tek/-(ö)tök"_s << 1;
    QTest::newRow("1c") << Destination::Exercise1c << u"1c."_s << u"-uk/-juk/-ük/-jük"_s << 2;
    QTest::newRow("1a-c") << Destination::Exercise1ac << u"1a-c."_s << QString() << 3;
}

void TestDrillWindow::opensInItsDesignState()
{
    QFETCH(Destination, destination);
    QFETCH(QString, tag);
    QFETCH(QString, hint);
    QFETCH(int, disabledButton);
    DrillWindow *window = open(destination);
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), app().msgTitle + u": 1."_s);
    QCOMPARE(window->titleLabel->text(), u"Put in the correct possesive suffixes."_s);
    QCOMPARE(window->variantTag->text(), tag);
    // Hint and picture exclude each other: exactly one of them is visible.
    QCOMPARE(window->suffixHint->isVisible(), !hint.isEmpty());
    QCOMPARE(window->suffixHint->text(), hint);
    QCOMPARE(window->personPicture->isVisible(), hint.isEmpty());
    // The button of the open exercise is disabled, the other seven lead elsewhere.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(window->gridButton(i)->isEnabled(), i != disabledButton);
    QCOMPARE(window->startButton->text(), u"&Start"_s);
    QVERIFY(window->startButton->isEnabled());
    QVERIFY(window->nextButton->isEnabled());
    QVERIFY(window->plusButton->isVisible());
    // The comparison is exact, so the leading space and the double space before "of" are part of
    // the caption.
    QCOMPARE(window->plusInvitation->text(),
        u" If you want to practise with an extended variant  of this exercise, click the \"Plus\" button:"_s);
    QVERIFY(window->plusInvitation->isVisible());
    QVERIFY(window->answerBox->text().isEmpty());
    QVERIFY(window->nounLabel->text().isEmpty());
    QVERIFY(window->historyBox->toPlainText().isEmpty());
    QVERIFY(window->historyBox->isReadOnly());
    QVERIFY(!window->spareBox->isVisible());
    QCOMPARE(window->spareBox->text(), u"Text2"_s);
    QVERIFY(!window->personSources[0]->isVisible());
    // Enter in the answer box depends on this.
    QCOMPARE(window->defaultButton(), window->nextButton);
    // Until the first Start the message title carries no variant tag.
    QCOMPARE(window->messageTitle(), app().msgTitle);
}

// Controls are looked up by object name and their places are given in twips. Each row opens a
// window of its own, so one misplaced control fails by itself.
void TestDrillWindow::controlsAtTheirPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::newRow("Start") << u"Command1"_s << twipsRect(0, 0, 1095, 495);
    QTest::newRow("Solution") << u"Command4"_s << twipsRect(1080, 0, 1095, 495);
    QTest::newRow("history") << u"Text3"_s << twipsRect(240, 1080, 8655, 2535);
    QTest::newRow("noun") << u"Label8"_s << twipsRect(3840, 3720, 2415, 375);
    QTest::newRow("invitation") << u"Label5"_s << twipsRect(6360, 3720, 2775, 1095);
    QTest::newRow("picture box") << u"Picture1"_s << twipsRect(3000, 3960, 735, 735);
    QTest::newRow("suffix hint") << u"Label3"_s << twipsRect(0, 4200, 3735, 495);
    QTest::newRow("answer") << u"Text1"_s << twipsRect(3840, 4200, 2415, 495);
    QTest::newRow("Next") << u"Command2"_s << twipsRect(4200, 4800, 1215, 495);
    QTest::newRow("Plus") << u"Command9"_s << twipsRect(7320, 4800, 735, 495);
    QTest::newRow("picture 1") << u"Image1"_s << twipsRect(960, 4800, 480, 480);
    QTest::newRow("picture 3") << u"Image3"_s << twipsRect(2160, 4800, 480, 480);
    QTest::newRow("Text2") << u"Text2"_s << twipsRect(8280, 4920, 615, 375);
}

void TestDrillWindow::controlsAtTheirPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    DrillWindow *window = open(Destination::Exercise1a);
    QVERIFY(window);
    auto *control = window->client()->findChild<QWidget *>(name);
    QVERIFY(control);
    // geometry() is relative to the parent widget, so the places are those inside the window's
    // client area.
    QCOMPARE(control->geometry(), place);
}

// A control without a text of its own needs an accessible name for a screen reader to announce it.
void TestDrillWindow::everyReachableControlHasAName()
{
    DrillWindow *window = open(Destination::Exercise1ac);
    QVERIFY(window);
    // Starting first brings the person picture of 1a-c into its state during a run, whose name is
    // compared at the end.
    start(window);
    const QList<QWidget *> controls = window->client()->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        // Skips what the keyboard cannot reach, what is hidden, and inner parts of other widgets,
        // such as the viewport of a scrolling box.
        if (control->focusPolicy() == Qt::NoFocus || control->isHidden()
            || control->parentWidget() != window->client())
            continue;
        QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
    }
    QCOMPARE(window->answerBox->accessibleName(), u"Answer"_s);
    QCOMPARE(window->historyBox->accessibleName(), u"History"_s);
    QCOMPARE(window->nextButton->accessibleName(), u"Next"_s);
    // The name has to follow the item drawn, otherwise a learner who cannot see the picture would
    // not know which person is asked for.
    QCOMPARE(window->personPicture->accessibleName(), u"Person %1"_s.arg(state().person));
}

// Looks at the pixels themselves, because a pixmap that failed to draw could still be there with
// the right size and a blank face.
void TestDrillWindow::personPicturesAreDrawn()
{
    DrillWindow *window = open(Destination::Exercise1ac);
    QVERIFY(window);
    const std::array<QLabel *, 3> sources{
        window->personSources[0], window->personSources[1], window->personSources[2]};
    std::array<QImage, 3> images;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        QVERIFY(!sources[i]->isVisible());
        images[i] = sources[i]->pixmap().toImage();
        QVERIFY(!images[i].isNull());
        // The numeral is red, the figures black, on white.
        bool red = false;
        bool black = false;
        for (int y = 0; y < images[i].height(); ++y) {
            for (int x = 0; x < images[i].width(); ++x) {
                const QColor c = images[i].pixelColor(x, y);
                // The limits leave room for softened edges, and one matching pixel is enough for
                // each colour.
                red = red || (c.red() > 200 && c.green() < 60 && c.blue() < 60);
                black = black || (c.red() < 40 && c.green() < 40 && c.blue() < 40);
            }
        }
        QVERIFY(red);
        QVERIFY(black);
    }
    // Each pair is compared, so no two persons can share a picture.
    QVERIFY(images[0] != images[1]);
    QVERIFY(images[1] != images[2]);
    QVERIFY(images[0] != images[2]);

    start(window);
    QVERIFY(window->personPicture->isVisible());
    QVERIFY(window->personImage->isVisible());
    QCOMPARE(window->personImage->geometry(), QRect(QPoint(0, 0), window->personPicture->size()));
    // Persons count from 1 and the array from 0, so person 3 is shown with image 2.
    QCOMPARE(window->personImage->pixmap().toImage(), images[std::size_t(state().person - 1)]);
}

void TestDrillWindow::startShowsTheFirstItem()
{
    DrillWindow *window = open(Destination::Exercise1a);
    QVERIFY(window);
    start(window);
    const QString noun = state().nounTable.noun(state().itemRow);
    QVERIFY(!noun.isEmpty());
    // The box holds one space before the noun and the label two. The space in the box does no
    // harm, as outer spaces are dropped before an answer is checked.
    QCOMPARE(window->answerBox->text(), u" "_s + noun);
    QCOMPARE(window->nounLabel->text(), u"  "_s + noun);
    // The cursor stands after the noun with nothing selected, so typing continues the word and
    // does not wipe it out.
    QCOMPARE(window->answerBox->cursorPosition(), int(window->answerBox->text().size()));
    QVERIFY(!window->answerBox->hasSelectedText());
    QCOMPARE(QApplication::focusWidget(), window->answerBox);
    // Start is disabled while a run goes on and Next does the work.
    QVERIFY(!window->startButton->isEnabled());
    QVERIFY(window->nextButton->isEnabled());
    QVERIFY(window->suffixHint->isVisible());
    QVERIFY(!window->personPicture->isVisible());
    QVERIFY(m_recorder->entries.isEmpty());
}

// The tag is what the completion message adds to the program's title.
void TestDrillWindow::completeCoreRun_data()
{
    QTest::addColumn<Destination>("destination");
    QTest::addColumn<QString>("tag");
    QTest::newRow("1a") << Destination::Exercise1a << u": 1a."_s;
    QTest::newRow("1b") << Destination::Exercise1b << u": 1b."_s;
    QTest::newRow("1c") << Destination::Exercise1c << u": 1c."_s;
    QTest::newRow("1a-c") << Destination::Exercise1ac << u": 1a-c."_s;
}

// Plays the 48 core items right through, watching before each answer that the window shows the
// right aid for the item, then checks the completion message and the restart.
void TestDrillWindow::completeCoreRun()
{
    QFETCH(Destination, destination);
    QFETCH(QString, tag);
    const bool mixed = destination == Destination::Exercise1ac;
    DrillWindow *window = open(destination);
    QVERIFY(window);
    start(window);

    QSet<int> rowsSeen;
    QSet<int> personsSeen;
    QStringList history;
    int presses = 0;
    // Completion disables Next, which ends the loop; the limit of 100 is there only for a run that
    // does not end.
    while (window->nextButton->isEnabled() && presses < 100) {
        const int row = state().itemRow;
        QVERIFY2(!rowsSeen.contains(row), "a mastered row came back");
        rowsSeen.insert(row);
        personsSeen.insert(state().person);
        QCOMPARE(window->suffixHint->isVisible(), !mixed);
        QCOMPARE(window->personPicture->isVisible(), mixed);
        if (mixed) {
            const QLabel *source = state().person == 1 ? window->personSources[0]
                : state().person == 2                  ? window->personSources[1]
                                                       : window->personSources[2];
            // Pixmaps that share their data have the same cache key, so this shows that the source
            // picture itself is used. Comparing pixels for each of the 48 items would cost more
            // and prove less.
            QCOMPARE(window->personImage->pixmap().cacheKey(), source->pixmap().cacheKey());
        } else {
            // Relies on the first three values of Destination being 0, 1 and 2, so that 1a asks
            // for person 1 and 1c for person 3.
            QCOMPARE(state().person, int(destination) + 1);
        }
        const QString form = expected();
        // Noted before the answer goes in, because afterwards expected() belongs to the next item.
        history.append(form + u"; "_s);
        // Half the answers typed on an English keyboard, half with the letters themselves.
        answer(window, form, presses % 2 == 0);
        ++presses;
    }

    QCOMPARE(presses, 48);
    QCOMPARE(rowsSeen.size(), 48);
    QCOMPARE(personsSeen.size(), mixed ? 3 : 1);
    QCOMPARE(window->historyBox->toPlainText(), history.join(QString()));
    QCOMPARE(m_recorder->beepCount(), 0);
    // The completion box is the only message of a run without mistakes.
    QCOMPARE(m_recorder->entries.size(), 1);
    const MessageRecorder::Entry done = m_recorder->lastMessage();
    QCOMPARE(done.text, Completion);
    QCOMPARE(done.icon, MessageIcon::Critical);
    QCOMPARE(done.title, app().msgTitle + tag);
    QCOMPARE(window->startButton->text(), u"&Restart"_s);
    QVERIFY(window->startButton->isEnabled());
    // With the focus on Restart a learner can go on from the keyboard, although Next is no longer
    // available.
    QCOMPARE(QApplication::focusWidget(), window->startButton);
    QVERIFY(!window->nextButton->isEnabled());

    // Enter now presses nothing: Next is disabled.
    QTest::keyClick(window->answerBox, Qt::Key_Return);
    QCOMPARE(m_recorder->entries.size(), 1);

    // Restart reloads the whole table and runs the same variant and set again.
    start(window);
    QVERIFY(window->nextButton->isEnabled());
    QVERIFY(!window->startButton->isEnabled());
    // The old history goes only with the restart; up to then the finished run can still be read.
    QVERIFY(window->historyBox->toPlainText().isEmpty());
    QCOMPARE(window->nounLabel->text(), u"  "_s + state().nounTable.noun(state().itemRow));
}

// Plays the extended set to its end, which also gives the history enough text to scroll.
void TestDrillWindow::completeExtendedRun()
{
    DrillWindow *window = open(Destination::Exercise1c);
    QVERIFY(window);
    QTest::mouseClick(window->plusButton, Qt::LeftButton);
    start(window);

    int presses = 0;
    int extendedRows = 0;
    // The limit lies well above the 219 items expected.
    while (window->nextButton->isEnabled() && presses < 300) {
        // Rows from CoreRowCount on belong to the extended set alone, so 171 of the 219 answers
        // must count here.
        extendedRows += state().itemRow >= CoreRowCount ? 1 : 0;
        answer(window, expected());
        ++presses;
        if (presses == 100) {
            // The history keeps its end in view.
            QScrollBar *bar = window->historyBox->verticalScrollBar();
            // Without a scroll range both values would be 0 and the next comparison would pass
            // without proving anything.
            QVERIFY(bar->maximum() > 0);
            QCOMPARE(bar->value(), bar->maximum());
        }
    }
    QCOMPARE(presses, 219);
    QCOMPARE(extendedRows, 219 - 48);
    QCOMPARE(m_recorder->entries.size(), 1);
    QCOMPARE(m_recorder->lastMessage().text, Completion);
    QCOMPARE(window->startButton->text(), u"&Restart"_s);
    QCOMPARE(window->historyBox->toPlainText().count(u"; "_s), 219);
    QVERIFY(!window->historyBox->toPlainText().contains(u'*'));
}

// Two wrong tries and then the right answer: each wrong one costs a beep and a message, and the
// history takes a single starred entry.
void TestDrillWindow::wrongTryIsMarkedAndKeepsTheRow()
{
    DrillWindow *window = open(Destination::Exercise1b);
    QVERIFY(window);
    start(window);
    const QString noun = window->nounLabel->text();
    const QString form = expected();

    answer(window, form + u"x"_s);
    QCOMPARE(m_recorder->entries.size(), 2);
    // The beep comes first, then the message box.
    QCOMPARE(m_recorder->entries.at(0).kind, Kind::Beep);
    const MessageRecorder::Entry wrong = m_recorder->entries.at(1);
    QCOMPARE(wrong.text, u"Sorry, it's wrong. Try again. Pay attention to the spelling too."_s);
    QCOMPARE(wrong.icon, MessageIcon::Exclamation);
    QCOMPARE(wrong.title, app().msgTitle + u": 1b."_s);
    // The wrong answer stays in the box, so the learner can mend it instead of typing it again.
    QCOMPARE(window->answerBox->text(), form + u"x"_s);
    QCOMPARE(window->nounLabel->text(), noun);

    // A second wrong try changes nothing more than another beep and message.
    answer(window, QString());
    QCOMPARE(m_recorder->beepCount(), 2);

    answer(window, u"  "_s + form + u" "_s);
    // Wrong tries leave no entry of their own, and the outer spaces typed around the form do not
    // reach the history.
    QCOMPARE(window->historyBox->toPlainText(), form + u"*; "_s);
    // Two beeps and two messages from the wrong tries; the right answer adds none.
    QCOMPARE(m_recorder->entries.size(), 4);
}

// A mark is a start index and a length in the checked answer, counted from 0. In "házünk" the "ü"
// has index 3, hence {3, 1}.
void TestDrillWindow::wrongAnswerNamesTheRuleItMissed_data()
{
    QTest::addColumn<Destination>("destination");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed"); // on an English keyboard
    QTest::addColumn<QString>("diagnosis");
    QTest::addColumn<QList<AnswerSpan>>("marks"); // the letters of the checked answer marked
    using Marks = QList<AnswerSpan>;
    QTest::newRow("házünk: vowel harmony")
        << Destination::Exercise1a << false << 16 << u"h'z-nk"_s
        << u"Vowel harmony: \"ház\" takes endings with back vowels (a, o, u): \"u\", not \"ü\"."_s
        << Marks{{3, 1}};
    // The form is right for another person, so only the letter that tells the persons apart is
    // marked: the "n" at index 4 of "házunk".
    QTest::newRow("házunk under 1c: another person")
        << Destination::Exercise1c << false << 16 << u"h'zunk"_s
        << u"That ending means \"our\"; \"their\" is asked for here."_s << Marks{{4, 1}};
    QTest::newRow("iskolank: final vowel not lengthened")
        << Destination::Exercise1a << false << 46 << u"iskolank"_s
        << u"The final \"a\" of \"iskola\" becomes \"á\" before an ending."_s << Marks{{5, 1}};
    // Row 94 lies beyond the core set, so this case needs Plus.
    QTest::newRow("pohárunk: stem change missed")
        << Destination::Exercise1a << true << 94 << u"poh'runk"_s
        << u"The noun changes before this ending: \"pohar-\", not \"pohár-\"."_s << Marks{{3, 1}};
    QTest::newRow("hazunk: accents") << Destination::Exercise1a << false << 16 << u"hazunk"_s
                                     << u"Check the accents: \"á\", not \"a\"."_s << Marks{{1, 1}};
    // The sentences come in the diagnosis's order and the marks in that of the letters: harmony is
    // named first, but the capital at index 0 is marked first.
    QTest::newRow("Házünk: two mistakes, two sentences")
        << Destination::Exercise1a << false << 16 << u"H'z-nk"_s
        << u"Vowel harmony: \"ház\" takes endings with back vowels (a, o, u): \"u\", not \"ü\".\n"
           u"Check the capital letters: \"h\", not \"H\"."_s
        << Marks{{0, 1}, {3, 1}};
    // A missing letter has nothing to mark, so the length is 0 and the index names the gap: 3 lies
    // between the "z" and the "t" of "háztok".
    QTest::newRow("háztok under 1b: a missing letter marks its place")
        << Destination::Exercise1b << false << 16 << u"h'ztok"_s
        << u"\"ház\" ends in a consonant, so a linking vowel (a vowel that joins it to the ending) comes before -tok."_s
        << Marks{{3, 0}};
    QTest::newRow("not explained: the box as ever, nothing marked")
        << Destination::Exercise1a << false << 16 << u"h'zxyz"_s << QString() << Marks{};
}

// Brings the given row on show, types the wrong form and compares the sentences and marks that
// come with the usual message.
void TestDrillWindow::wrongAnswerNamesTheRuleItMissed()
{
    QFETCH(Destination, destination);
    QFETCH(bool, extended);
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QString, diagnosis);
    QFETCH(QList<AnswerSpan>, marks);
    DrillWindow *window = open(destination);
    QVERIFY(window);
    if (extended)
        QTest::mouseClick(window->plusButton, Qt::LeftButton);
    start(window);
    makeNext(window, row);
    QCOMPARE(state().itemRow, row);
    // makeNext() may have answered an item, so the recorder is emptied and the counts below
    // concern the wrong answer alone.
    m_recorder->clear();

    answer(window, typed, true);
    // The same beep and box as every wrong answer, the mistakes named under its text and the
    // answer with the letters they concern marked.
    QCOMPARE(m_recorder->entries.size(), 2);
    QCOMPARE(m_recorder->entries.at(0).kind, Kind::Beep);
    const MessageRecorder::Entry wrong = m_recorder->entries.at(1);
    QCOMPARE(wrong.kind, Kind::Message);
    QCOMPARE(wrong.title, window->messageTitle());
    QCOMPARE(wrong.icon, MessageIcon::Exclamation);
    QCOMPARE(wrong.text, u"Sorry, it's wrong. Try again. Pay attention to the spelling too."_s);
    QCOMPARE(wrong.informativeText, diagnosis);
    // Compared for the unexplained answer too, where the list has to be empty.
    QCOMPARE(wrong.markedAnswer.spans, marks);
    // The answer as checked: what the box holds, without its outer spaces.
    if (!marks.isEmpty())
        QCOMPARE(wrong.markedAnswer.text, window->answerBox->text().trimmed());
    // Naming the mistake does not move the run on; the same item waits for another try.
    QCOMPARE(state().itemRow, row);
}

void TestDrillWindow::historyOfAShortSequence()
{
    DrillWindow *window = open(Destination::Exercise1a);
    QVERIFY(window);
    start(window);

    // First try, then a wrong try and the right answer, then a first try again.
    const QString first = expected();
    // The noun is taken from the fixed table here, not from the state, so label and table are
    // checked against each other.
    QCOMPARE(window->nounLabel->text(),
        u"  "_s + nounTableRows()[std::size_t(state().itemRow)].nounView().toString());
    answer(window, first);
    const QString second = expected();
    answer(window, u"nem tudom"_s);
    answer(window, second);
    const QString third = expected();
    answer(window, third);

    // Three entries for four answers: the wrong try shows only as the star on the form that
    // followed it.
    QCOMPARE(
        window->historyBox->toPlainText(), first + u"; "_s + second + u"*; "_s + third + u"; "_s);
    // The cursor at the end is what lets the next entry be added there and keeps it in view.
    QCOMPARE(
        window->historyBox->textCursor().position(), int(window->historyBox->toPlainText().size()));
    // Entries follow one another in a single paragraph, with no line break between them.
    QCOMPARE(window->historyBox->document()->blockCount(), 1);
    // The starred answer is not counted, so three accepted answers make 2.
    QCOMPARE(state().correctCount, 2);
}

// Where a noun has two accepted forms, the message lists both with a slash between them. The typed
// column gives the form then entered, for fotel the second of the pair.
void TestDrillWindow::solutionShowsEveryAcceptedForm_data()
{
    QTest::addColumn<Destination>("destination");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("solution");
    QTest::addColumn<QString>("typed");
    QTest::newRow("fotel, 1a") << Destination::Exercise1a << 81 << u"fotelunk/fotelünk"_s
                               << u"fotelünk"_s;
    QTest::newRow("virág, 1c") << Destination::Exercise1c << 77 << u"viráguk/virágjuk"_s
                               << u"virágjuk"_s;
    QTest::newRow("pulóver, 1b") << Destination::Exercise1b << 109 << u"pulóveretek"_s
                                 << u"pulóveretek"_s;
    QTest::newRow("narancslé, standard form")
        << Destination::Exercise1a << 161 << u"narancslénk/narancslevünk"_s << u"narancslevünk"_s;
    QTest::newRow("öcs, 1c") << Destination::Exercise1c << 185 << u"öccsük"_s << u"öccsük"_s;
}

void TestDrillWindow::solutionShowsEveryAcceptedForm()
{
    QFETCH(Destination, destination);
    QFETCH(int, row);
    QFETCH(QString, solution);
    QFETCH(QString, typed);
    DrillWindow *window = open(destination);
    QVERIFY(window);
    // The rows used here, from 77 to 185, lie beyond the core set and can come up only in the
    // extended one.
    QTest::mouseClick(window->plusButton, Qt::LeftButton);
    start(window);

    // An ordinary item first: its solution is the expected answer.
    QTest::mouseClick(window->solutionButton, Qt::LeftButton);
    QCOMPARE(m_recorder->lastMessage().text, u"The correct solution is: "_s + expected());
    m_recorder->clear();

    makeNext(window, row);
    QCOMPARE(state().itemRow, row);
    const QString shown = window->answerBox->text();
    QTest::mouseClick(window->solutionButton, Qt::LeftButton);
    QCOMPARE(m_recorder->entries.size(), 1);
    const MessageRecorder::Entry box = m_recorder->lastMessage();
    QCOMPARE(box.text, u"The correct solution is: "_s + solution);
    QCOMPARE(box.icon, MessageIcon::Exclamation);
    QCOMPARE(box.title, window->messageTitle());
    QCOMPARE(window->answerBox->text(), shown);
    // Looking at the solution changes neither the box nor the flag.
    QVERIFY(!state().wrongFlag);

    // Viewing the solution does not make the answer a second try.
    answer(window, typed);
    // Only the end is compared, because the answer given by makeNext() may stand before it.
    QVERIFY(window->historyBox->toPlainText().endsWith(typed + u"; "_s));
    QVERIFY(!window->historyBox->toPlainText().contains(u'*'));
    QCOMPARE(m_recorder->beepCount(), 0);
    // makeNext() left this as the last row, so the right answer completes the run.
    QCOMPARE(m_recorder->lastMessage().text, Completion);
}

void TestDrillWindow::nextOutsideARunDoesNothing()
{
    DrillWindow *window = open(Destination::Exercise1a);
    QVERIFY(window);
    // Tries Enter and then a click on Next, and reports whether box, history and recorder stayed
    // as they were. The recorder has to be empty on entry, so no message may have come up earlier
    // in the test.
    const auto nothingHappens = [&] {
        QTest::mouseClick(window->answerBox, Qt::LeftButton);
        // setText() puts the letters in directly, without the key mapping or the selection that
        // answer() uses.
        window->answerBox->setText(u"abc"_s);
        const QString history = window->historyBox->toPlainText();
        QTest::keyClick(window->answerBox, Qt::Key_Return);
        QTest::mouseClick(window->nextButton, Qt::LeftButton);
        return m_recorder->entries.isEmpty() && window->answerBox->text() == u"abc"_s
            && window->historyBox->toPlainText() == history;
    };
    QVERIFY(nothingHappens());

    start(window);
    answer(window, expected());
    QTest::mouseClick(window->plusButton, Qt::LeftButton);
    // Next stays enabled after the reset, so the presses do reach the drill, and it is the drill
    // that ignores them.
    QVERIFY(window->nextButton->isEnabled());
    QVERIFY(nothingHappens());

    start(window);
    QTest::mouseClick(window->gridButton(Grid1b), Qt::LeftButton);
    QVERIFY(nothingHappens());

    // Inside a run the same keys check the answer.
    start(window);
    QTest::mouseClick(window->answerBox, Qt::LeftButton);
    window->answerBox->setText(u"abc"_s);
    QTest::keyClick(window->answerBox, Qt::Key_Return);
    // The same text that was ignored before is now checked and found wrong.
    QCOMPARE(m_recorder->beepCount(), 1);
}

// Presses Plus in the middle of a run with a wrong try pending and checks what the window clears,
// hides and keeps.
void TestDrillWindow::plusResetsAndSelectsTheExtendedSet()
{
    DrillWindow *window = open(Destination::Exercise1ac);
    QVERIFY(window);
    start(window);
    answer(window, expected());
    answer(window, u"rossz"_s);

    QTest::mouseClick(window->plusButton, Qt::LeftButton);
    QCOMPARE(window->startButton->text(), u"&Start"_s);
    QVERIFY(window->startButton->isEnabled());
    // The focus goes to Start, the button the learner needs next.
    QCOMPARE(QApplication::focusWidget(), window->startButton);
    QVERIFY(!window->plusInvitation->isVisible());
    // The extended set is chosen now, so the button and its invitation have nothing more to offer.
    QVERIFY(!window->plusButton->isVisible());
    QVERIFY(window->answerBox->text().isEmpty());
    QVERIFY(window->nounLabel->text().isEmpty());
    QVERIFY(window->historyBox->toPlainText().isEmpty());
    // The person belongs to the abandoned item, so its picture is hidden until the next Start.
    QVERIFY(!window->personPicture->isVisible());
    // What the reset leaves alone.
    QVERIFY(window->nextButton->isEnabled());

    start(window);
    QCOMPARE(state().itemTotal, 219);
    QVERIFY(window->personPicture->isVisible());
    QVERIFY(!window->suffixHint->isVisible());
}

// "button" is the position in the grid, 0 to 3 for 1a, 1b, 1c and 1a-c. No row starts in the
// variant it switches to, because that button is disabled.
void TestDrillWindow::variantButtonResetsAndSwitches_data()
{
    QTest::addColumn<Destination>("from");
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("hint");
    QTest::newRow("1a") << Destination::Exercise1ac << 0 << u"1a."_s << u"-nk/-unk/-ünk"_s;
    QTest::newRow("1b") << Destination::Exercise1a << 1 << u"1b."_s
                        << u"-(o)tok/-(a)tok/-(e)tek/-(ö)tök"_s;
    QTest::newRow("1c") << Destination::Exercise1ac << 2 << u"1c."_s << u"-uk/-juk/-ük/-jük"_s;
    QTest::newRow("1a-c") << Destination::Exercise1c << 3 << u"1a-c."_s << QString();
}

void TestDrillWindow::variantButtonResetsAndSwitches()
{
    QFETCH(Destination, from);
    QFETCH(int, button);
    QFETCH(QString, tag);
    QFETCH(QString, hint);
    DrillWindow *window = open(from);
    QVERIFY(window);
    const QString caption = window->windowTitle();
    QTest::mouseClick(window->plusButton, Qt::LeftButton);
    start(window);
    answer(window, expected());

    QTest::mouseClick(window->gridButton(button), Qt::LeftButton);
    // Exercises count from 1 and grid buttons from 0.
    QCOMPARE(app().currentExercise, button + 1);
    // The switch happens inside the open window; a pointer to it stays good, and only tag, hint
    // and picture change.
    QCOMPARE(openWindow(u"d1"_s), window);
    QCOMPARE(window->windowTitle(), caption);
    QCOMPARE(window->variantTag->text(), tag);
    QCOMPARE(window->suffixHint->isVisible(), !hint.isEmpty());
    if (!hint.isEmpty())
        QCOMPARE(window->suffixHint->text(), hint);
    QCOMPARE(window->personPicture->isVisible(), hint.isEmpty());
    for (int i = 0; i < 8; ++i)
        QCOMPARE(window->gridButton(i)->isEnabled(), i != button);
    QCOMPARE(window->startButton->text(), u"&Start"_s);
    QVERIFY(window->startButton->isEnabled());
    // The run before was an extended one. The switch goes back to the core set, so Plus is offered
    // again and the next run has 48 items.
    QVERIFY(window->plusButton->isVisible());
    QVERIFY(window->plusInvitation->isVisible());
    QVERIFY(window->answerBox->text().isEmpty());
    QVERIFY(window->nounLabel->text().isEmpty());
    QVERIFY(window->historyBox->toPlainText().isEmpty());

    start(window);
    QCOMPARE(state().itemTotal, 48);
    QCOMPARE(window->messageTitle(), app().msgTitle + u": "_s + tag);
    // Button 3 is 1a-c, where the person is drawn and cannot be foretold.
    if (button < 3)
        QCOMPARE(state().person, button + 1);
    QVERIFY(m_recorder->entries.isEmpty());
}

// A wrong try in 1a stars the first right answer in 1b, since the switch leaves wrongFlag as it
// is.
void TestDrillWindow::wrongFlagCarriesOverAVariantSwitch()
{
    DrillWindow *window = open(Destination::Exercise1a);
    QVERIFY(window);
    start(window);
    answer(window, u"rossz"_s);

    QTest::mouseClick(window->gridButton(Grid1b), Qt::LeftButton);
    start(window);
    const int row = state().itemRow;
    const QString form = expected();
    // Person 2 shows that the new variant is in force, so the star below cannot come from an item
    // of the old one.
    QVERIFY(form == generateAnswer(row, 2));
    answer(window, form);
    QCOMPARE(window->historyBox->toPlainText(), form + u"*; "_s);
}

// Follows the message title through repeated starts and a variant switch, to show that the tag is
// replaced and never added a second time.
void TestDrillWindow::titleCarriesOneTag()
{
    DrillWindow *window = open(Destination::Exercise1a);
    QVERIFY(window);
    // A copy, because a tag appended to the shared title itself would otherwise go unnoticed.
    const QString msgTitle = app().msgTitle;
    QTest::mouseClick(window->helpButton(), Qt::LeftButton);
    QCOMPARE(m_recorder->lastMessage().title, msgTitle);
    QCOMPARE(m_recorder->lastMessage().icon, MessageIcon::Information);

    start(window);
    QTest::mouseClick(window->plusButton, Qt::LeftButton);
    // The second start in the same window is the point here: appending would now give ": 1a.:
    // 1a.".
    start(window);
    QTest::mouseClick(window->helpButton(), Qt::LeftButton);
    QCOMPARE(m_recorder->lastMessage().title, msgTitle + u": 1a."_s);
    answer(window, u"rossz"_s);
    QCOMPARE(m_recorder->lastMessage().title, msgTitle + u": 1a."_s);
    QCOMPARE(app().msgTitle, msgTitle);
    QCOMPARE(window->windowTitle(), msgTitle + u": 1."_s);

    // Another variant replaces the tag.
    QTest::mouseClick(window->gridButton(Grid1ac), Qt::LeftButton);
    start(window);
    QTest::mouseClick(window->solutionButton, Qt::LeftButton);
    QCOMPARE(m_recorder->lastMessage().title, msgTitle + u": 1a-c."_s);
}

// Leaves for another exercise in the middle of an extended run and comes back, to see which values
// return with a new window.
void TestDrillWindow::reopeningKeepsTheExtendedSetAndWrongFlag()
{
    DrillWindow *window = open(Destination::Exercise1a);
    QVERIFY(window);
    QTest::mouseClick(window->plusButton, Qt::LeftButton);
    start(window);
    answer(window, expected());
    answer(window, u"rossz"_s);

    // Away to exercise 2 and back to 1b.
    QTest::mouseClick(window->gridButton(Grid2), Qt::LeftButton);
    // A window closed with deleteLater() goes only when its DeferredDelete event is handled, and
    // the test does not return to an event loop in between. Sending the event by hand really
    // removes the old window; the old pointer must not be used until it is set again below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!openWindow(u"d1"_s));
    QVERIFY(openWindow(u"d4"_s));
    window = open(Destination::Exercise1b);
    QVERIFY(window);

    QCOMPARE(window->startButton->text(), u"&Start"_s);
    // The new window offers Plus as at first, although the session still has the extended set and
    // the next run uses it.
    QVERIFY(window->plusButton->isVisible());
    QVERIFY(window->plusInvitation->isVisible());
    QVERIFY(window->historyBox->toPlainText().isEmpty());
    QCOMPARE(window->messageTitle(), app().msgTitle);

    // Enter before Start still does nothing.
    QTest::keyClick(window->answerBox, Qt::Key_Return);
    // The single message is the one for the wrong answer before the window was left.
    QVERIFY(m_recorder->messagesOnly().size() == 1);

    start(window);
    QCOMPARE(state().itemTotal, 219);
    const QString form = expected();
    answer(window, form);
    // Right at the first try in this window, but starred by the wrong try from before.
    QCOMPARE(window->historyBox->toPlainText(), form + u"*; "_s);
}

void TestDrillWindow::mappedKeysReachTheAnswer()
{
    DrillWindow *window = open(Destination::Exercise1a);
    QVERIFY(window);
    start(window);
    window->answerBox->clear();
    // One key first, then the other eight in the order of the accented letters, so a wrong pair
    // shows at its place in the text.
    typeText(window->answerBox, u"'"_s);
    QCOMPARE(window->answerBox->text(), u"á"_s);
    typeText(window->answerBox, u";`=0[]-\\"_s);
    QCOMPARE(window->answerBox->text(), u"áéíóöőúüű"_s);

    // A learner on an English keyboard rubs out the noun and types the whole form.
    window->answerBox->setText(u" "_s + state().nounTable.noun(state().itemRow));
    // Backspace removes what stands before the cursor, so the cursor must be at the end; false
    // means that nothing is selected on the way.
    window->answerBox->end(false);
    // The length is read once, before the first key, so there is exactly one Backspace for each
    // character, the leading space included.
    for (qsizetype i = window->answerBox->text().size(); i > 0; --i)
        QTest::keyClick(window->answerBox, Qt::Key_Backspace);
    typeText(window->answerBox, u" "_s + englishKeysFor(expected()));
    QTest::keyClick(window->answerBox, Qt::Key_Return);
    // Neither beep nor message: the form typed with mapped keys was accepted as if its own letters
    // had been typed.
    QCOMPARE(m_recorder->entries.size(), 0);
    QCOMPARE(state().correctCount, 1);
}

// The button shows the legend at the first click and hides it at the second, and only the showing
// moves the focus.
void TestDrillWindow::charMovesTheFocusToTheAnswer()
{
    DrillWindow *window = open(Destination::Exercise1a);
    QVERIFY(window);
    start(window);
    QTest::mouseClick(window->charButton(), Qt::LeftButton);
    QVERIFY(window->legendLabel()->isVisible());
    QCOMPARE(QApplication::focusWidget(), window->answerBox);
    QCOMPARE(window->answerBox->cursorPosition(), int(window->answerBox->text().size()));

    // The first click took the focus away. It is put back here so that the last line can show that
    // hiding the legend leaves it alone.
    window->charButton()->setFocus();
    QTest::mouseClick(window->charButton(), Qt::LeftButton);
    QVERIFY(!window->legendLabel()->isVisible());
    QCOMPARE(QApplication::focusWidget(), window->charButton());
}

// Widgets need a QApplication, which this macro provides before it runs the tests.
QTEST_MAIN(TestDrillWindow)
#include "tst_drill_window.moc"
