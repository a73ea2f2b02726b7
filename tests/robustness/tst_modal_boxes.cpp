// Whatever comes due while a message box is open (an access key's delayed click, a close
// request, the splash timer, a gap's queued entry) waits until the box has closed, and the
// window the box belongs to outlives it. The real QMessageBox runs here, no recorder: a box
// that returns at once would hide everything that runs inside its event loop. A closer
// inside the box's own event loop waits until the delayed clicks have come due, looks at the
// windows, and only then presses OK.

#include "app/about_window.h"
#include "app/background_window.h"
#include "app/main_menu.h"
#include "app/navigation.h"
#include "app/session.h"
#include "core/app_values.h"
#include "core/random_choice.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/possessive_drill/drill_window.h"
#include "typing.h"
#include "ui/message_service.h"
#include "ui/text_box.h"
#include "window_helpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace Qt::Literals::StringLiterals;
using namespace zumpo;
using zumpo::testing::openWindow;
using zumpo::testing::removeAllWindows;
using zumpo::testing::typeText;

namespace
{

// What the learner does before the delayed clicks and the box.
enum class Prepare {
    Nothing,
    Started, // Start pressed
    WrongAnswer, // Start, then a wrong answer typed (not yet confirmed)
    SmallLetterAnswer, // exercise 2: on to a pronoun item, its answer typed with a small letter
    LastAnswer, // the right answer to the last item of the run or pass typed
    GapTypedAndLeft, // exercise 4: typed in the first gap, then moved into the second
};

// What opens the box.
enum class Opener {
    Enter, // in the answer box or the current gap
    Solution,
    Help, // clicked at once
    FirstDelayedClick, // the first of the delayed clicks comes due and opens it
    InformationIcon, // About's information icon
};

// What happens while the box is open, besides looking.
enum class Inside {
    Look,
    CloseRequest, // the box's window is asked to close
    SplashTimeRunsOut, // the box stays open until the splash timer has fired
};

} // namespace

Q_DECLARE_METATYPE(Prepare)
Q_DECLARE_METATYPE(Opener)
Q_DECLARE_METATYPE(Inside)

namespace
{

const QString Wrong = u"Sorry, it's wrong."_s;
const QString Help = u"Click the \"Start\" button"_s;
const QString Accomplished = u"The exercise has been accomplished."_s;
const QString Solution = u"The correct solution is: "_s;
const QString CapitalWarning = u"Attention to capital letters!"_s;
const QString Information = u"     This program is the first trial version"_s;

// The names of the windows on screen, message boxes left out.
QStringList windowsOnScreen()
{
    QStringList names;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (const QWidget *w : all) {
        if (w->isVisible() && !qobject_cast<const QMessageBox *>(w))
            names << w->objectName();
    }
    names.sort();
    return names;
}

int messageBoxCount()
{
    int n = 0;
    const QWidgetList all = QApplication::allWidgets();
    for (const QWidget *w : all)
        n += qobject_cast<const QMessageBox *>(w) ? 1 : 0;
    return n;
}

// "d1/Command3": the control named Command3 in the window d1 on screen.
template <typename Control>
Control *control(const QString &path)
{
    const QStringList parts = path.split(u'/');
    QWidget *window = parts.size() == 2 ? openWindow(parts[0]) : nullptr;
    return window ? window->findChild<Control *>(parts[1]) : nullptr;
}

// Each "d1/Label7.text=1a." that does not hold, as a readable line.
QStringList unmet(const QStringList &expectations)
{
    QStringList failed;
    for (const QString &expectation : expectations) {
        const qsizetype equals = expectation.indexOf(u'=');
        const QString path = expectation.left(equals);
        const qsizetype dot = path.lastIndexOf(u'.');
        const QObject *object = control<QObject>(path.left(dot));
        const QString wanted = expectation.mid(equals + 1);
        const QString actual = object
            ? object->property(path.mid(dot + 1).toLatin1().constData()).toString()
            : u"(missing)"_s;
        if (actual != wanted)
            failed << expectation + u" but it is "_s + actual;
    }
    return failed;
}

// Closes every message box that opens, from inside the box's event loop. The first one it
// holds open for at least 300 ms and until each delayed click has come due (and the splash
// timer has fired, when asked); then it looks behind the box and presses OK.
class BoxCloser : public QObject
{
public:
    BoxCloser(const QList<QAbstractButton *> &delayed, bool waitForSplashEnd,
        std::function<void(QMessageBox *)> lookBehind)
        : m_delayedCount(int(delayed.size())),
          m_waitForSplashEnd(waitForSplashEnd),
          m_lookBehind(std::move(lookBehind))
    {
        // A delayed click releases its button just before it clicks it; the click itself may
        // be the one that opens the box.
        for (QAbstractButton *button : delayed)
            connect(button, &QAbstractButton::released, this, [this] { ++m_clicksDue; });
        m_armed.start();
        connect(&m_timer, &QTimer::timeout, this, &BoxCloser::poll);
        m_timer.start(20);
    }

    QStringList texts; // of each box closed, in order

private:
    void poll()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (texts.isEmpty()) {
            const AboutWindow *about = AboutWindow::instance();
            if (m_armed.elapsed() < 300 || m_clicksDue < m_delayedCount
                || (m_waitForSplashEnd && about && about->splashTimer->isActive()))
                return;
            m_lookBehind(box);
        }
        texts << box->text();
        box->button(QMessageBox::Ok)->click();
    }

    QTimer m_timer;
    QElapsedTimer m_armed;
    int m_delayedCount = 0;
    int m_clicksDue = 0;
    bool m_waitForSplashEnd = false;
    std::function<void(QMessageBox *)> m_lookBehind;
};

} // namespace

class TestModalBoxes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void nothingActsBehindABox_data();
    void nothingActsBehindABox();

private:
    QWidget *open(const QString &where);
    bool prepare(QWidget *window, Prepare preparation);
    void open(QWidget *window, Opener opener);
};

void TestModalBoxes::init()
{
    resetAppValues();
    initMessageTexts();
    resetSession();
    seedRandom(20260112);
    setMessageService(nullptr);
}

void TestModalBoxes::cleanup()
{
    removeAllWindows();
}

QWidget *TestModalBoxes::open(const QString &where)
{
    QWidget *window = nullptr;
    if (where == u"splash"_s) {
        window = AboutWindow::showWindow();
    } else if (where == u"about"_s) {
        auto *menu = qobject_cast<MainMenu *>(showMainMenu());
        menu->showAbout();
        window = AboutWindow::instance();
    } else {
        // After the splash the background stays behind every window.
        BackgroundWindow::showBackground();
        const Destination destination = where == u"1a"_s ? Destination::Exercise1a
            : where == u"2"_s                            ? Destination::Exercise2
                                                         : Destination::Exercise4;
        window = goToExercise(destination, nullptr);
    }
    testing::activateAndWait(window);
    // The splash's time starts now, however long the window took to come up.
    if (where == u"splash"_s)
        AboutWindow::instance()->splashTimer->start();
    return window;
}

// The learner's steps before the box; false when the window is not as the steps expect.
bool TestModalBoxes::prepare(QWidget *window, Prepare preparation)
{
    if (preparation == Prepare::Nothing)
        return true;
    auto *start = window->findChild<QPushButton *>(u"Command1"_s);
    if (!start)
        return false;
    QTest::mouseClick(start, Qt::LeftButton);
    // The gap text learns from the event loop that its first gap is entered.
    QCoreApplication::processEvents();
    if (preparation == Prepare::Started)
        return true;

    if (auto *drill = qobject_cast<DrillWindow *>(window)) {
        DrillState &state = session().drill;
        QString typed = u"xyz"_s;
        if (preparation == Prepare::LastAnswer) {
            state.correctCount = state.itemTotal - 1;
            typed = state.expectedAnswer;
        }
        drill->answerBox->selectAll();
        typeText(drill->answerBox, typed);
        return true;
    }
    if (auto *sentences = qobject_cast<MissingWordWindow *>(window)) {
        MissingWordState &state = session().missingWord;
        const auto answerOnShow
            = [&state] { return MissingWordItems[std::size_t(state.itemIndex)].answer.toString(); };
        QString typed = u"Xyz"_s;
        if (preparation == Prepare::LastAnswer) {
            state.shownCount = state.itemLimit;
            typed = answerOnShow();
        } else if (preparation == Prepare::SmallLetterAnswer) {
            // Pronoun items have no opening; right answers lead on to one.
            for (int i = 0; i < ItemCount && !sentences->openingBox->text().isEmpty(); ++i) {
                sentences->answerBox->selectAll();
                typeText(sentences->answerBox, answerOnShow());
                QTest::keyClick(sentences->answerBox, Qt::Key_Return);
            }
            if (!sentences->openingBox->text().isEmpty())
                return false;
            typed = answerOnShow();
            typed[0] = typed[0].toLower();
        }
        sentences->answerBox->selectAll();
        typeText(sentences->answerBox, typed);
        return true;
    }
    auto *gapText = qobject_cast<GapTextWindow *>(window);
    if (!gapText)
        return false;
    typeText(gapText->gaps[0], u"x"_s);
    if (preparation == Prepare::GapTypedAndLeft)
        gapText->gaps[1]->setFocus(Qt::TabFocusReason);
    return preparation == Prepare::WrongAnswer || preparation == Prepare::GapTypedAndLeft;
}

void TestModalBoxes::open(QWidget *window, Opener opener)
{
    const auto click = [window](const QString &name) {
        if (auto *button = window->findChild<QPushButton *>(name))
            button->click();
    };
    switch (opener) {
    case Opener::Enter:
        if (auto *drill = qobject_cast<DrillWindow *>(window))
            QTest::keyClick(drill->answerBox, Qt::Key_Return);
        else if (auto *sentences = qobject_cast<MissingWordWindow *>(window))
            QTest::keyClick(sentences->answerBox, Qt::Key_Return);
        else if (auto *gapText = qobject_cast<GapTextWindow *>(window))
            QTest::keyClick(gapText->gaps[0], Qt::Key_Return);
        break;
    case Opener::Solution:
        click(qobject_cast<MissingWordWindow *>(window) ? u"Command8"_s : u"Command4"_s);
        break;
    case Opener::Help:
        if (auto *exercise = qobject_cast<ExerciseWindow *>(window))
            exercise->helpButton()->click();
        break;
    case Opener::FirstDelayedClick:
        break;
    case Opener::InformationIcon:
        if (auto *about = qobject_cast<AboutWindow *>(window))
            QTest::mouseClick(about->informationIcon, Qt::LeftButton);
        break;
    }
}

void TestModalBoxes::nothingActsBehindABox_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<Prepare>("preparation");
    // Buttons clicked by their access key just before the box opens: "window/objectName".
    QTest::addColumn<QStringList>("delayedClicks");
    QTest::addColumn<Opener>("opener");
    QTest::addColumn<Inside>("inside");
    // The message boxes shown, in order (the start of each text).
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("whileOpen");
    // After the boxes: the windows that came and went, and what the windows show.
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("gone");
    QTest::addColumn<QStringList>("after");

    QTest::newRow("exercise 1: wrong answer, Exit comes due")
        << u"1a"_s << Prepare::WrongAnswer << QStringList{u"d1/Command3"_s} << Opener::Enter
        << Inside::Look << QStringList{Wrong} << QStringList{} << QStringList{u"alap"_s}
        << QStringList{u"d1"_s} << QStringList{};
    QTest::newRow("exercise 1: wrong answer, 2 comes due")
        << u"1a"_s << Prepare::WrongAnswer << QStringList{u"d1/Command6"_s} << Opener::Enter
        << Inside::Look << QStringList{Wrong} << QStringList{} << QStringList{u"d4"_s}
        << QStringList{u"d1"_s} << QStringList{u"d4/Command11.enabled=false"_s};
    QTest::newRow("exercise 1: wrong answer, Char comes due")
        << u"1a"_s << Prepare::WrongAnswer << QStringList{u"d1/Command11"_s} << Opener::Enter
        << Inside::Look << QStringList{Wrong} << QStringList{u"d1/Label6.visible=false"_s}
        << QStringList{} << QStringList{} << QStringList{u"d1/Label6.visible=true"_s};
    QTest::newRow("exercise 1: Help comes due, then 4")
        << u"1a"_s << Prepare::Nothing << QStringList{u"d1/Command12"_s, u"d1/Command15"_s}
        << Opener::FirstDelayedClick << Inside::Look << QStringList{Help} << QStringList{}
        << QStringList{u"d5"_s} << QStringList{u"d1"_s}
        << QStringList{u"d5/Command13.enabled=false"_s, u"d5/Label2.text=4. Fill in the gaps."_s};
    QTest::newRow("exercise 1: Solution, Exit comes due")
        << u"1a"_s << Prepare::Started << QStringList{u"d1/Command3"_s} << Opener::Solution
        << Inside::Look << QStringList{Solution} << QStringList{} << QStringList{u"alap"_s}
        << QStringList{u"d1"_s} << QStringList{};
    // The rest of the completion runs first, then the variant switch resets the run.
    QTest::newRow("exercise 1: completion, 1b comes due")
        << u"1a"_s << Prepare::LastAnswer << QStringList{u"d1/Command5"_s} << Opener::Enter
        << Inside::Look << QStringList{Accomplished}
        << QStringList{u"d1/Label7.text=1a."_s, u"d1/Command5.enabled=true"_s,
               u"d1/Command1.enabled=false"_s}
        << QStringList{} << QStringList{}
        << QStringList{u"d1/Label7.text=1b."_s, u"d1/Command5.enabled=false"_s,
               u"d1/Command10.enabled=true"_s, u"d1/Command1.text=&Start"_s,
               u"d1/Command1.enabled=true"_s, u"d1/Command2.enabled=false"_s};
    QTest::newRow("exercise 1: close request during the wrong-answer message")
        << u"1a"_s << Prepare::WrongAnswer << QStringList{} << Opener::Enter << Inside::CloseRequest
        << QStringList{Wrong} << QStringList{} << QStringList{} << QStringList{u"d1"_s}
        << QStringList{};

    QTest::newRow("exercise 2: wrong answer, Exit comes due")
        << u"2"_s << Prepare::WrongAnswer << QStringList{u"d4/Command3"_s} << Opener::Enter
        << Inside::Look << QStringList{Wrong} << QStringList{} << QStringList{u"alap"_s}
        << QStringList{u"d4"_s} << QStringList{};
    QTest::newRow("exercise 2: capital-letter warning, Exit comes due")
        << u"2"_s << Prepare::SmallLetterAnswer << QStringList{u"d4/Command3"_s} << Opener::Enter
        << Inside::Look << QStringList{CapitalWarning} << QStringList{} << QStringList{u"alap"_s}
        << QStringList{u"d4"_s} << QStringList{};
    QTest::newRow("exercise 2: end of the pass, Plus comes due")
        << u"2"_s << Prepare::LastAnswer << QStringList{u"d4/Plus"_s} << Opener::Enter
        << Inside::Look << QStringList{Accomplished}
        << QStringList{u"d4/Plus.visible=true"_s, u"d4/Command1.enabled=false"_s} << QStringList{}
        << QStringList{}
        << QStringList{u"d4/Plus.visible=false"_s, u"d4/Label1.visible=false"_s,
               u"d4/Command1.enabled=true"_s, u"d4/Command1.text=&Restart"_s,
               u"d4/Command2.enabled=false"_s};
    QTest::newRow("exercise 2: close request during Solution")
        << u"2"_s << Prepare::Started << QStringList{} << Opener::Solution << Inside::CloseRequest
        << QStringList{Solution} << QStringList{} << QStringList{} << QStringList{u"d4"_s}
        << QStringList{};

    QTest::newRow("exercise 4: wrong gap, Exit comes due")
        << u"4"_s << Prepare::WrongAnswer << QStringList{u"d5/Command3"_s} << Opener::Enter
        << Inside::Look << QStringList{Wrong} << QStringList{} << QStringList{u"alap"_s}
        << QStringList{u"d5"_s} << QStringList{};
    QTest::newRow("exercise 4: Help comes due, then 2")
        << u"4"_s << Prepare::Nothing << QStringList{u"d5/Command9"_s, u"d5/Command11"_s}
        << Opener::FirstDelayedClick << Inside::Look << QStringList{Help} << QStringList{}
        << QStringList{u"d4"_s} << QStringList{u"d5"_s}
        << QStringList{u"d4/Command11.enabled=false"_s,
               u"d4/Label2.text=2. Put in the missing word or suffix."_s};
    QTest::newRow("exercise 4: Solution, 1a comes due")
        << u"4"_s << Prepare::Started << QStringList{u"d5/Command5"_s} << Opener::Solution
        << Inside::Look << QStringList{Solution} << QStringList{} << QStringList{u"d1"_s}
        << QStringList{u"d5"_s}
        << QStringList{u"d1/Label7.text=1a."_s, u"d1/Command10.enabled=false"_s};
    // The gap left is checked once Help has closed, not inside it, and stays open.
    QTest::newRow("exercise 4: a gap left just before Help")
        << u"4"_s << Prepare::GapTypedAndLeft << QStringList{} << Opener::Help << Inside::Look
        << QStringList{Help, Wrong} << QStringList{} << QStringList{} << QStringList{}
        << QStringList{u"d5/Text1_0.enabled=true"_s};
    QTest::newRow("exercise 4: close request during the wrong-answer message")
        << u"4"_s << Prepare::WrongAnswer << QStringList{} << Opener::Enter << Inside::CloseRequest
        << QStringList{Wrong} << QStringList{} << QStringList{} << QStringList{u"d5"_s}
        << QStringList{};

    QTest::newRow("splash: its time runs out during the information message")
        << u"splash"_s << Prepare::Nothing << QStringList{} << Opener::InformationIcon
        << Inside::SplashTimeRunsOut << QStringList{Information} << QStringList{}
        << QStringList{u"alap"_s, u"hatter"_s} << QStringList{u"sobre"_s} << QStringList{};
    QTest::newRow("About: OK comes due during the information message")
        << u"about"_s << Prepare::Nothing << QStringList{u"sobre/Command1"_s}
        << Opener::InformationIcon << Inside::Look << QStringList{Information} << QStringList{}
        << QStringList{} << QStringList{u"sobre"_s} << QStringList{};
    QTest::newRow("About: close request during the information message")
        << u"about"_s << Prepare::Nothing << QStringList{} << Opener::InformationIcon
        << Inside::CloseRequest << QStringList{Information} << QStringList{} << QStringList{}
        << QStringList{u"sobre"_s} << QStringList{};
    QTest::newRow("main menu: a row comes due during About's information message")
        << u"about"_s << Prepare::Nothing << QStringList{u"alap/AniButton1"_s}
        << Opener::InformationIcon << Inside::Look << QStringList{Information} << QStringList{}
        << QStringList{u"d1"_s} << QStringList{u"alap"_s} << QStringList{u"d1/Label7.text=1a."_s};
}

void TestModalBoxes::nothingActsBehindABox()
{
    QFETCH(QString, where);
    QFETCH(Prepare, preparation);
    QFETCH(QStringList, delayedClicks);
    QFETCH(Opener, opener);
    QFETCH(Inside, inside);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, whileOpen);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, gone);
    QFETCH(QStringList, after);

    QWidget *window = open(where);
    QVERIFY(window);
    QVERIFY(prepare(window, preparation));

    const QStringList before = windowsOnScreen();
    QList<QPointer<QWidget>> going;
    for (const QString &name : std::as_const(gone)) {
        going << openWindow(name);
        QVERIFY2(going.last(), qPrintable(name));
    }
    QList<QAbstractButton *> delayed;
    for (const QString &path : std::as_const(delayedClicks)) {
        delayed << control<QAbstractButton>(path);
        QVERIFY2(delayed.last() && delayed.last()->isEnabled(), qPrintable(path));
    }

    QStringList behind; // what was wrong behind the first box
    bool looked = false;
    BoxCloser closer(delayed, inside == Inside::SplashTimeRunsOut, [&](QMessageBox *box) {
        looked = true;
        if (messageBoxCount() != 1)
            behind << u"%1 message boxes exist"_s.arg(messageBoxCount());
        if (windowsOnScreen() != before)
            behind << u"windows on screen: "_s + windowsOnScreen().join(u' ');
        QWidget *owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        if (!owner || !owner->isVisible())
            behind << u"the box's window is not on screen"_s;
        behind << unmet(whileOpen);
        if (owner && inside == Inside::CloseRequest) {
            if (owner->close())
                behind << u"the close request was granted"_s;
            if (!owner->isVisible())
                behind << u"the window left the screen"_s;
        }
    });
    for (QAbstractButton *button : std::as_const(delayed))
        button->animateClick();
    open(window, opener);

    QStringList expected = before;
    for (const QString &name : std::as_const(gone))
        expected.removeAll(name);
    expected << opened;
    expected.sort();
    QTRY_VERIFY_WITH_TIMEOUT(closer.texts.size() >= boxes.size() && windowsOnScreen() == expected
            && unmet(after).isEmpty(),
        10000);
    testing::settle();

    QVERIFY(looked);
    QVERIFY2(behind.isEmpty(), qPrintable(behind.join(u"; "_s)));
    QCOMPARE(closer.texts.size(), boxes.size());
    for (qsizetype i = 0; i < boxes.size(); ++i)
        QVERIFY2(closer.texts.at(i).startsWith(boxes.at(i)), qPrintable(closer.texts.at(i)));
    QCOMPARE(windowsOnScreen(), expected);
    for (qsizetype i = 0; i < going.size(); ++i)
        QVERIFY2(!going.at(i), qPrintable(gone.at(i)));
    QCOMPARE(unmet(after), QStringList());
    // Every box has gone with its loop; every window left on screen answers.
    QCOMPARE(messageBoxCount(), 0);
    QVERIFY(!QApplication::activeModalWidget());
    const QWidgetList all = QApplication::topLevelWidgets();
    for (const QWidget *w : all)
        QVERIFY2(!w->isVisible() || w->isEnabled(), qPrintable(w->objectName()));
}

QTEST_MAIN(TestModalBoxes)
#include "tst_modal_boxes.moc"
