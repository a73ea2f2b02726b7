#include "learner_driver.h"

#include "app/about_window.h"
#include "app/background_window.h"
#include "app/main_menu.h"
#include "app/session.h"
#include "core/app_values.h"
#include "core/random_choice.h"
#include "exercises/gap_text/gap_judge.h"
#include "exercises/gap_text/gap_text_material.h"
#include "exercises/gap_text/gap_text_window.h"
#include "exercises/missing_word/missing_word_material.h"
#include "exercises/missing_word/missing_word_rules.h"
#include "exercises/missing_word/missing_word_window.h"
#include "exercises/possessive_drill/drill_window.h"
#include "exercises/possessive_drill/possessive_generator.h"
#include "message_recorder.h"
#include "text_entry/hungarian_keys.h"
#include "ui/ani_button.h"
#include "ui/message_service.h"
#include "ui/text_box.h"
#include "window_helpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace zumpo::soak
{

namespace
{

const QStringList MainWindowNames{u"alap"_s, u"d1"_s, u"d4"_s, u"d5"_s};

// The splash's timer is left running, so the window stays in splash mode, but so long that
// it never fires by itself: the driver fires it, which keeps a run the same for one seed.
constexpr int SplashHeldMs = 24 * 60 * 60 * 1000;

const QString HungarianLetters = u"áéíóöőúüűÁÉÍÓÖŐÚÜŰ"_s;

// At the real-time pace: how long the splash may take to make way for the main menu, and a
// message box may stay open, before the program counts as stuck. Generous, for a loaded
// machine: the learner closes a box within two seconds.
constexpr qint64 SplashLimitMs = 15'000;
constexpr qint64 BoxOpenLimitMs = 20'000;
constexpr int BoxPressLimit = 8;

// Sees every message box as it comes on screen, before its event loop runs anything.
class BoxWatcher : public QObject
{
public:
    std::function<void(QWidget *)> onShow;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && onShow) {
            if (auto *box = qobject_cast<QMessageBox *>(watched); box && box->isWindow())
                onShow(box);
        }
        return false;
    }
};

BoxWatcher &boxWatcher()
{
    static BoxWatcher watcher;
    return watcher;
}

QString normalForm(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

// Every form the drill accepts, with the rows it belongs to.
const QHash<QString, QList<int>> &drillFormRows()
{
    static const QHash<QString, QList<int>> rows = [] {
        QHash<QString, QList<int>> all;
        for (int row = 0; row < NounRowCount; ++row) {
            for (int person = 1; person <= 3; ++person) {
                const std::span<const QStringView> forms = acceptedFormsOf(row, person);
                if (forms.empty())
                    all[normalForm(generateAnswer(row, person))].append(row);
                for (const QStringView form : forms)
                    all[normalForm(form.toString())].append(row);
            }
        }
        return all;
    }();
    return rows;
}

// Every line the log of exercise 2 may hold: a sentence completed with an accepted answer.
const QSet<QString> &missingWordLogLines()
{
    static const QSet<QString> lines = [] {
        QSet<QString> all;
        for (int i = 0; i < ItemCount; ++i) {
            const MissingWordItem &item = MissingWordItems.at(std::size_t(i));
            QStringList answers{item.answer.toString()};
            if (isPronounChoiceItem(i)) {
                for (const QStringView pronoun : AcceptedChoicePronouns)
                    answers.append(pronoun.toString());
            }
            for (const QString &answer : std::as_const(answers)) {
                all.insert(normalForm(
                    logLine(item.sentenceStart.toString(), answer, item.sentenceEnd.toString())));
            }
        }
        return all;
    }();
    return lines;
}

// How a box treats its text before comparing, as the learner would expect it: spaces around
// the answer do not count.
QString learnerTrimmed(const QString &text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == u' ')
        ++from;
    while (to > from && text.at(to - 1) == u' ')
        --to;
    return text.mid(from, to - from);
}

QString learnerCollapsed(QString text)
{
    while (text.contains(u"  "_s))
        text.replace(u"  "_s, u" "_s);
    return text;
}

bool sameLetters(const QString &a, const QString &b)
{
    return a.normalized(QString::NormalizationForm_C) == b.normalized(QString::NormalizationForm_C);
}

QString visible(const QString &text, int limit = 40)
{
    QString shown;
    for (const QChar c : text) {
        if (shown.size() >= limit) {
            shown += u"...(%1 characters)"_s.arg(text.size());
            break;
        }
        if (c.unicode() < 0x20 || c.isSurrogate() || c.unicode() == 0x7F)
            shown += u"\\u%1"_s.arg(c.unicode(), 4, 16, QChar(u'0'));
        else
            shown += c;
    }
    return shown;
}

// The typed key that stands for a Hungarian letter, or a null character.
QChar keyFor(QChar letter)
{
    for (const KeyMapping &m : HungarianKeyTable) {
        if (m.produced == letter.unicode())
            return QChar(m.typed);
    }
    return {};
}

template <typename T>
T *findMain()
{
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *w : all) {
        if (auto *window = qobject_cast<T *>(w); window && window->isVisible())
            return window;
    }
    return nullptr;
}

// The top-level windows in an order that does not depend on where they lie in memory
// (Qt keeps them in a hash), so that a seed plays the same run in every process.
QWidgetList windowsInOrder()
{
    QWidgetList all = QApplication::topLevelWidgets();
    std::stable_sort(all.begin(), all.end(), [](const QWidget *a, const QWidget *b) {
        if (a->objectName() != b->objectName())
            return a->objectName() < b->objectName();
        return a->isVisible() && !b->isVisible();
    });
    return all;
}

// The windows a learner can see with a frame to click or close: menu, exercises, About,
// background.
QList<QWidget *> framedWindows()
{
    QList<QWidget *> windows;
    const QWidgetList all = windowsInOrder();
    for (QWidget *w : all) {
        const QString name = w->objectName();
        if (w->isVisible()
            && (MainWindowNames.contains(name) || name == u"sobre" || name == u"hatter"))
            windows.append(w);
    }
    return windows;
}

} // namespace

QString Tally::summary() const
{
    const QString paced = pauses == 0
        ? QString()
        : u"; %1 message boxes closed; %2 of %3 pauses under 100 ms"_s.arg(boxesClosed)
              .arg(pausesUnder100Ms)
              .arg(pauses);
    return u"%1 actions, %2 steps, %3 restarts, %11 ends by the keyboard, %4 windows opened; "
           u"accepted: %5 drill items, "
           u"%6 sentences, %7 gaps; %8 right answers and %12 near misses typed, "
           u"%9 wrong-answer messages; completed: %10"_s.arg(actions)
               .arg(steps)
               .arg(restarts)
               .arg(windowsOpened)
               .arg(drillAccepted)
               .arg(missingAccepted)
               .arg(gapsAccepted)
               .arg(rightAnswersTyped)
               .arg(wrongAnswers)
               .arg(u"%1 drill runs, %2 passes of exercise 2, %3 gap texts"_s.arg(drillCompletions)
                        .arg(missingCompletions)
                        .arg(gapCompletions))
               .arg(ends)
               .arg(nearMissesTyped)
        + paced;
}

LearnerDriver::LearnerDriver(std::uint64_t seed, const QString &logPath, Pace pace)
    : m_seed(seed), m_pace(pace), m_random(seed), m_log(logPath)
{
    m_log.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    if (realTime()) {
        // The learner has an eye on the screen: a box is seen as it comes up, and answered
        // after a reading time.
        boxWatcher().onShow = [this](QWidget *box) { noteBox(box); };
        qApp->installEventFilter(&boxWatcher());
        m_boxTimer.setInterval(10);
        QObject::connect(&m_boxTimer, &QTimer::timeout, &m_boxTimer, [this] { tendBoxes(); });
        return;
    }
    m_recorder = std::make_unique<MessageRecorder>();
    // While a box is open the splash's time may run out, as it would during a real box.
    m_recorder->onMessage = [this](const MessageRecorder::Entry &) {
        AboutWindow *about = AboutWindow::instance();
        if (about && about->splashTimer->isActive() && chance(0.5)) {
            note(u" (the splash timer fires while the box is open)"_s);
            about->endSplash();
        }
    };
}

LearnerDriver::~LearnerDriver()
{
    if (realTime()) {
        m_boxTimer.stop();
        qApp->removeEventFilter(&boxWatcher());
        boxWatcher().onShow = nullptr;
    }
    testing::removeAllWindows();
}

int LearnerDriver::below(int n)
{
    return n <= 1 ? 0 : int(std::uniform_int_distribution<int>(0, n - 1)(m_random));
}

bool LearnerDriver::chance(double p)
{
    return std::uniform_real_distribution<double>(0.0, 1.0)(m_random) < p;
}

void LearnerDriver::startPlaying()
{
    if (m_tally.actions > 0)
        return;
    seedRandom(m_seed);
    m_clock.start();
    if (realTime())
        m_boxTimer.start();
    launchProgram();
}

QString LearnerDriver::run(int count)
{
    startPlaying();
    for (int i = 0; i < count && m_failure.isEmpty(); ++i)
        playAction();
    return m_failure;
}

QString LearnerDriver::runFor(std::chrono::milliseconds duration)
{
    startPlaying();
    QElapsedTimer played;
    played.start();
    while (m_failure.isEmpty() && played.elapsed() < duration.count())
        playAction();
    return m_failure;
}

void LearnerDriver::launchProgram()
{
    testing::removeAllWindows();
    resetAppValues();
    resetSession();
    m_backgroundExpected = false;
    m_lastMenu = nullptr;
    m_lastMain = nullptr;
    m_mainExpected = false;
    m_splashOver = false;
    m_launchedAt = m_clock.elapsed();
    // The program's start: the splash, whose timer then opens the menu.
    AboutWindow *about = AboutWindow::showWindow();
    if (!realTime())
        about->splashTimer->start(SplashHeldMs);
    settle();
}

void LearnerDriver::restartProgram()
{
    ++m_tally.restarts;
    step(u"closes what is left and starts the program again"_s, [this] { launchProgram(); });
}

QWidget *LearnerDriver::mainWindow() const
{
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *w : all) {
        if (w->isVisible() && MainWindowNames.contains(w->objectName()))
            return w;
    }
    return nullptr;
}

QString LearnerDriver::windowName(const QWidget *w) const
{
    return w ? w->objectName() : u"no window"_s;
}

QWidget *LearnerDriver::keyTarget() const
{
    if (QWidget *focused = QApplication::focusWidget(); focused && focused->isVisible())
        return focused;
    if (QWidget *active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    return nullptr;
}

void LearnerDriver::playAction()
{
    ++m_tally.actions;
    QWidget *main = mainWindow();
    m_current = u"#%1 [%2]"_s.arg(m_tally.actions).arg(windowName(main));
    m_log.write((u"\n"_s + m_current).toUtf8());
    m_log.flush();

    if (m_modeLeft-- <= 0) {
        const bool diligent = chance(0.4);
        m_mode = diligent ? Mode::Diligent : Mode::Wander;
        m_modeLeft = diligent ? 30 + below(300) : 10 + below(120);
    }

    AboutWindow *about = AboutWindow::instance();
    const bool splash = about && about->splashTimer->isActive();
    if (!main) {
        if (splash && chance(0.8))
            splashTimerFires();
        else if (splash)
            clickAnyButton(true);
        else
            restartProgram();
    } else {
        // A window that has lost the focus gets it back when the learner clicks on it.
        if (!QApplication::activeWindow()) {
            step(u"clicks on the frame of %1"_s.arg(windowName(main)),
                [main] { main->activateWindow(); });
        }
        if (m_failure.isEmpty()) {
            if (m_mode == Mode::Diligent)
                diligentAction();
            else
                wanderAction();
        }
    }
    m_actions.append(m_current);
}

void LearnerDriver::wanderAction()
{
    if (realTime() && chance(0.1)) {
        quickKeys();
        return;
    }
    const int roll = below(100);
    if (roll < 22)
        clickAnyButton(true);
    else if (roll < 26)
        triggerMenuItem();
    else if (roll < 54)
        typeRandomKeys();
    else if (roll < 66) {
        if (!typeRightAnswer())
            typeRandomKeys();
    } else if (roll < 80)
        clickTextBox();
    else if (roll < 85)
        pasteText();
    else if (roll < 91)
        pressAccessKey();
    else if (roll < 95)
        activateAnyWindow();
    else if (roll < 96)
        closeByFrame();
    else
        clickAnyButton(false);
}

void LearnerDriver::diligentAction()
{
    QWidget *main = mainWindow();
    // After a break the learner goes back to the exercise left, in the state it was left.
    if (auto *menu = qobject_cast<MainMenu *>(main); menu && !m_returnTo.isEmpty()) {
        const QString back = std::exchange(m_returnTo, QString());
        if (chance(0.8)) {
            const int code = app().currentExercise;
            QAbstractButton *row = back == u"d4" ? menu->button2
                : back == u"d5"                  ? menu->button4
                : code == 2                      ? menu->button1b
                : code == 3                      ? menu->button1c
                : code == 4                      ? menu->button1ac
                                                 : menu->button1a;
            clickWidget(row, u"row back to %1"_s.arg(back));
            return;
        }
    }
    // A drill run takes some 60 answers, so a break there comes more seldom.
    const double breakChance = qobject_cast<DrillWindow *>(main) ? 0.004 : 0.03;
    if (auto *frame = qobject_cast<ExerciseWindow *>(main); frame && chance(breakChance)) {
        m_returnTo = frame->objectName();
        clickWidget(frame->exitButton(), u"Exit for a break"_s);
        return;
    }
    if (auto *menu = qobject_cast<MainMenu *>(main)) {
        // Exercise 4 has one row against four of exercise 1: it is chosen as often as they.
        const QList<QAbstractButton *> rows{menu->button1a, menu->button1b, menu->button1c,
            menu->button1ac, menu->button2, menu->button2, menu->button3, menu->button4,
            menu->button4, menu->button4, menu->button4};
        clickWidget(oneOf(rows), u"row"_s);
        return;
    }
    // Even a diligent learner looks at something else now and then, or leaves mid-pass
    // for another exercise and comes back.
    if (chance(0.06)) {
        clickAnyButton(chance(0.5));
        return;
    }
    if (auto *drill = qobject_cast<DrillWindow *>(main)) {
        if (!drill->itemOnShow()) {
            if (drill->startButton->isEnabled())
                clickWidget(drill->startButton, u"Start"_s);
            else
                clickAnyButton(true);
            return;
        }
    } else if (auto *missing = qobject_cast<MissingWordWindow *>(main)) {
        if (app().currentExercise != 5 && missing->gridButton(Grid2)->isEnabled()) {
            clickWidget(missing->gridButton(Grid2), u"2"_s);
            return;
        }
        if (missing->startButton->isEnabled()) {
            clickWidget(missing->startButton, u"Start"_s);
            return;
        }
    } else if (auto *gaps = qobject_cast<GapTextWindow *>(main)) {
        bool anyOpen = false;
        for (const TextBox *gap : gaps->gaps)
            anyOpen = anyOpen || gap->isEnabled();
        if (session().gapText.expectedAnswers.size() != GapCount || !anyOpen) {
            clickWidget(gaps->startButton, u"Start"_s);
            return;
        }
    }
    if (chance(0.1) || !typeRightAnswer())
        typeRandomKeys();
    else if (realTime() && chance(0.1))
        quickKeys();
}

void LearnerDriver::clickAnyButton(bool navigationToo)
{
    QList<QWidget *> candidates;
    const QWidgetList all = windowsInOrder();
    for (QWidget *window : all) {
        if (!window->isVisible())
            continue;
        const QString name = window->objectName();
        if (!MainWindowNames.contains(name) && name != u"sobre")
            continue;
        const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
        for (QAbstractButton *button : buttons) {
            if (!button->isVisible() || !button->isEnabled())
                continue;
            // "&End" ends the program, and with it the test.
            if (auto *menu = qobject_cast<MainMenu *>(window); menu && button == menu->endButton)
                continue;
            if (!navigationToo) {
                const bool leaves = qobject_cast<AniButton *>(button)
                    || button->objectName() == u"Command3"
                    || (qobject_cast<ExerciseWindow *>(window) && [&] {
                           auto *frame = static_cast<ExerciseWindow *>(window);
                           for (int i = 0; i < 8; ++i) {
                               if (frame->gridButton(i) == button)
                                   return true;
                           }
                           return false;
                       }());
                if (leaves)
                    continue;
            }
            candidates.append(button);
        }
        if (auto *about = qobject_cast<AboutWindow *>(window);
            about && about->informationIcon->isVisible())
            candidates.append(about->informationIcon);
    }
    if (candidates.isEmpty()) {
        typeRandomKeys();
        return;
    }
    QWidget *button = oneOf(candidates);
    auto *asButton = qobject_cast<QAbstractButton *>(button);
    const QString label = asButton ? asButton->text().remove(u'&') : u"info icon"_s;
    clickWidget(button, label.isEmpty() ? button->objectName() : label);
}

void LearnerDriver::triggerMenuItem()
{
    QWidget *main = mainWindow();
    QAction *item = nullptr;
    if (auto *menu = qobject_cast<MainMenu *>(main))
        item = menu->aboutAction;
    else if (auto *frame = qobject_cast<ExerciseWindow *>(main))
        item = frame->onTopAction;
    if (!item || !item->isEnabled() || !item->isVisible()) {
        clickAnyButton(true);
        return;
    }
    step(u"menu %1"_s.arg(item->text().remove(u'&')), [item] { item->trigger(); });
}

void LearnerDriver::typeCharacter(QChar c)
{
    keyStroke(u"'%1'"_s.arg(visible(QString(c))), [c](QWidget *target) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7F) {
            QTest::keyClick(target, char(c.unicode()));
            return;
        }
        QTest::sendKeyEvent(
            QTest::Click, target, Qt::Key(c.toUpper().unicode()), QString(c), Qt::NoModifier);
    });
}

void LearnerDriver::pressKey(int key, Qt::KeyboardModifiers modifiers, const QString &label)
{
    keyStroke(label,
        [key, modifiers](QWidget *target) { QTest::keyClick(target, Qt::Key(key), modifiers); });
}

void LearnerDriver::keyStroke(const QString &label, const std::function<void(QWidget *)> &send)
{
    step(label, [this, &send] {
        if (QWidget *target = keyTarget())
            send(target);
        else
            note(u" (no window takes the key)"_s);
    });
}

void LearnerDriver::typeRandomKeys()
{
    struct Special {
        int key;
        Qt::KeyboardModifiers modifiers;
        const char16_t *label;
    };
    static const std::array<Special, 12> specials{{
        {Qt::Key_Backspace, Qt::NoModifier, u"Backspace"},
        {Qt::Key_Delete, Qt::NoModifier, u"Delete"},
        {Qt::Key_Left, Qt::NoModifier, u"Left"},
        {Qt::Key_Right, Qt::NoModifier, u"Right"},
        {Qt::Key_Home, Qt::NoModifier, u"Home"},
        {Qt::Key_End, Qt::NoModifier, u"End"},
        {Qt::Key_Up, Qt::NoModifier, u"Up"},
        {Qt::Key_Return, Qt::NoModifier, u"Enter"},
        {Qt::Key_Enter, Qt::KeypadModifier, u"keypad Enter"},
        {Qt::Key_Tab, Qt::NoModifier, u"Tab"},
        {Qt::Key_Backtab, Qt::ShiftModifier, u"Shift+Tab"},
        {Qt::Key_Escape, Qt::NoModifier, u"Escape"},
    }};
    const int count = 1 + below(10);
    for (int i = 0; i < count && m_failure.isEmpty(); ++i) {
        const int kind = below(100);
        if (kind < 25) {
            typeCharacter(QChar(HungarianKeyTable.at(std::size_t(below(18))).typed));
        } else if (kind < 40) {
            typeCharacter(HungarianLetters.at(below(int(HungarianLetters.size()))));
        } else if (kind < 60) {
            typeCharacter(QChar(u'a' + below(26)));
        } else if (kind < 70) {
            typeCharacter(u' ');
        } else if (kind < 72) {
            typeCharacter(QChar(u'A' + below(26)));
        } else {
            const Special &s = specials.at(std::size_t(below(int(specials.size()))));
            pressKey(s.key, s.modifiers, QString::fromUtf16(s.label));
        }
    }
}

bool LearnerDriver::typeRightAnswer()
{
    QWidget *main = mainWindow();
    QLineEdit *box = nullptr;
    QString answer;
    bool innerSpacesCount = true;
    QWidget *focused = QApplication::focusWidget();

    if (auto *drill = qobject_cast<DrillWindow *>(main)) {
        if (!drill->itemOnShow())
            return false;
        if (focused != drill->answerBox) {
            clickWidget(drill->answerBox, u"answer box"_s);
            if (QApplication::focusWidget() != drill->answerBox)
                return true;
        }
        const DrillState &s = session().drill;
        const std::span<const QStringView> forms = acceptedFormsOf(s.itemRow, s.person);
        answer = forms.empty() ? generateAnswer(s.itemRow, s.person)
                               : forms[std::size_t(below(int(forms.size())))].toString();
        box = drill->answerBox;
    } else if (auto *missing = qobject_cast<MissingWordWindow *>(main)) {
        if (app().currentExercise != 5 || missing->restBox->text().isEmpty())
            return false;
        if (focused != missing->answerBox) {
            clickWidget(missing->answerBox, u"answer box"_s);
            if (QApplication::focusWidget() != missing->answerBox)
                return true;
        }
        const int item = session().missingWord.itemIndex;
        answer = isPronounChoiceItem(item)
            ? AcceptedChoicePronouns.at(std::size_t(below(2))).toString()
            : MissingWordItems.at(std::size_t(item)).answer.toString();
        // The window puts the capital right itself, with a warning.
        if (missing->openingBox->text().isEmpty() && chance(0.3))
            answer[0] = answer.at(0).toLower();
        box = missing->answerBox;
        innerSpacesCount = false;
    } else if (auto *gaps = qobject_cast<GapTextWindow *>(main)) {
        int gap = -1;
        for (int i = 0; i < GapCount; ++i) {
            if (gaps->gaps.at(std::size_t(i)) == focused)
                gap = i;
        }
        if (gap < 0 || !gaps->gaps.at(std::size_t(gap))->isEnabled()) {
            QList<QWidget *> open;
            for (TextBox *g : gaps->gaps) {
                if (g->isEnabled())
                    open.append(g);
            }
            if (open.isEmpty())
                return false;
            QWidget *target = oneOf(open);
            clickWidget(target, target->objectName());
            return true;
        }
        const QStringList &expected = session().gapText.expectedAnswers;
        answer = expected.size() == GapCount ? expected.at(gap) : QString();
        box = gaps->gaps.at(std::size_t(gap));
        innerSpacesCount = false;
    } else {
        return false;
    }
    if (m_failure.isEmpty() && QApplication::focusWidget() != box)
        return true;

    // A near miss now and then: the kind of slip a learner makes, which the window must
    // reject unless it happens to be a form the item accepts as well.
    if (chance(0.2)) {
        answer = nearMiss(answer);
        ++m_tally.nearMissesTyped;
        note(u" near miss \"%1\":"_s.arg(visible(answer)));
    } else {
        ++m_tally.rightAnswersTyped;
        note(u" right answer \"%1\":"_s.arg(answer));
    }
    const QString current = box->text();
    const QString trimmed = learnerTrimmed(current);
    QString toType;
    if (!trimmed.isEmpty() && current.endsWith(trimmed) && answer.startsWith(trimmed)
        && chance(0.7)) {
        // Behind the word already in the box, as a learner adds the suffix.
        pressKey(Qt::Key_End, Qt::NoModifier, u"End"_s);
        toType = answer.mid(trimmed.size());
    } else {
        pressKey(Qt::Key_A, Qt::ControlModifier, u"Ctrl+A"_s);
        toType = answer;
        if (!innerSpacesCount && chance(0.2))
            toType.replace(u" "_s, u"   "_s);
        if (chance(0.2))
            toType = u" "_s + toType + u"  "_s;
    }
    for (const QChar c : std::as_const(toType)) {
        if (!m_failure.isEmpty())
            return true;
        const QChar key = keyFor(c);
        typeCharacter(!key.isNull() && chance(0.5) ? key : c);
    }
    const int end = below(100);
    if (end < 80)
        pressKey(Qt::Key_Return, Qt::NoModifier, u"Enter"_s);
    else if (end < 90)
        pressKey(Qt::Key_Tab, Qt::NoModifier, u"Tab"_s);
    return true;
}

QString LearnerDriver::nearMiss(const QString &answer)
{
    static const QString plain = u"aeiooouuuAEIOOOUUU"_s;
    QString slip = answer;
    const int at = below(int(std::max<qsizetype>(1, answer.size())));
    switch (below(7)) {
    case 0: // a letter left out
        slip.remove(at, 1);
        break;
    case 1: { // an accent left out, or put on
        const qsizetype accented
            = HungarianLetters.indexOf(at < slip.size() ? slip.at(at) : QChar());
        if (accented >= 0)
            slip[at] = plain.at(accented);
        else
            slip.insert(at, HungarianLetters.at(below(int(HungarianLetters.size()))));
        break;
    }
    case 2: // the first letter in the other case
        if (!slip.isEmpty())
            slip[0] = slip.at(0).isUpper() ? slip.at(0).toLower() : slip.at(0).toUpper();
        break;
    case 3: // two letters swapped
        if (at + 1 < slip.size())
            std::swap(slip[at], slip[at + 1]);
        else
            slip += u'k';
        break;
    case 4: // one letter too many
        slip.insert(at, at < slip.size() ? slip.at(at) : QChar(u'j'));
        break;
    case 5: // a space inside the word
        slip.insert(std::max(1, at), u' ');
        break;
    default: // the wrong ending
        slip.chop(std::min<qsizetype>(slip.size(), 2));
        slip += oneOf(QList<QString>{u"nk"_s, u"tok"_s, u"tek"_s, u"uk"_s, u"juk"_s, u"jük"_s});
        break;
    }
    return slip;
}

void LearnerDriver::clickTextBox()
{
    QWidget *main = mainWindow();
    QList<QWidget *> boxes;
    if (auto *drill = qobject_cast<DrillWindow *>(main))
        boxes = {drill->answerBox, drill->historyBox};
    else if (auto *missing = qobject_cast<MissingWordWindow *>(main))
        boxes = {missing->answerBox, missing->openingBox, missing->restBox, missing->logBox};
    else if (auto *gaps = qobject_cast<GapTextWindow *>(main)) {
        for (TextBox *gap : gaps->gaps)
            boxes.append(gap);
        for (int i = 0; i < 6; ++i)
            boxes.append(gaps->pieces.at(std::size_t(below(PieceCount))));
    }
    if (boxes.isEmpty()) {
        clickAnyButton(true);
        return;
    }
    QWidget *box = oneOf(boxes);
    clickWidget(box, box->objectName());
}

void LearnerDriver::pasteText()
{
    static const QStringList oddBits{u"\n"_s, u"\t"_s, u"\r\n"_s, u"\U0001F600"_s,
        u"\u05E9\u05DC\u05D5\u05DD"_s, u"\u202E"_s, QString(QChar(0xD800)), QString(QChar(0)),
        u"\u0301"_s, QString(3000, u'x'), u"          "_s};
    QString text;
    const int parts = 1 + below(6);
    for (int i = 0; i < parts; ++i) {
        const int kind = below(10);
        if (kind < 3)
            text += oneOf(oddBits);
        else if (kind < 6)
            text += HungarianLetters.at(below(int(HungarianLetters.size())));
        else if (kind < 8)
            text += QChar(HungarianKeyTable.at(std::size_t(below(18))).typed);
        else
            text += QChar(u'a' + below(26));
    }
    note(u" pastes \"%1\""_s.arg(visible(text)));
    QGuiApplication::clipboard()->setText(text);
    pressKey(Qt::Key_V, Qt::ControlModifier, u"Ctrl+V"_s);
}

void LearnerDriver::pressAccessKey()
{
    QWidget *target = keyTarget();
    if (!target) {
        typeRandomKeys();
        return;
    }
    // Alt+E on the menu is "&End"; Alt+H and Alt+O open the menu bar's menus instead.
    QString letters = u"abcdefghijklmnopqrstuvwxyz0123456789"_s;
    if (qobject_cast<MainMenu *>(target->window()))
        letters.remove(u'e').remove(u'h');
    else
        letters.remove(u'o');
    pressAccessKeyOf(letters.at(below(int(letters.size()))));
}

void LearnerDriver::pressAccessKeyOf(QChar c)
{
    const int key
        = c.isDigit() ? Qt::Key_0 + (c.unicode() - u'0') : Qt::Key_A + (c.unicode() - u'a');
    // An access key presses its button and clicks it a tenth of a second later, whatever
    // happens meanwhile. No learner acts within that time, so the step waits for the click;
    // otherwise it would land in the middle of later actions, at a moment that depends on
    // the speed of the machine.
    // At the real-time pace nothing is waited for: the click comes when it comes.
    const bool waitForClick = !realTime();
    keyStroke(u"Alt+%1"_s.arg(c.toUpper()), [key, waitForClick](QWidget *target) {
        QTest::keyClick(target, Qt::Key(key), Qt::AltModifier);
        if (!waitForClick)
            return;
        const auto anyButtonDown = [] {
            const QWidgetList all = QApplication::topLevelWidgets();
            for (const QWidget *window : all) {
                const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
                for (const QAbstractButton *button : buttons) {
                    if (button->isDown())
                        return true;
                }
            }
            return false;
        };
        for (int i = 0; i < 100 && anyButtonDown(); ++i)
            QTest::qWait(5);
    });
}

void LearnerDriver::quickKeys()
{
    QWidget *target = keyTarget();
    if (!target) {
        typeRandomKeys();
        return;
    }
    // The access keys of the window's buttons on show (not "&End", which ends the program).
    QString letters;
    const QList<QAbstractButton *> buttons = target->window()->findChildren<QAbstractButton *>();
    for (const QAbstractButton *button : buttons) {
        const QString text = button->text();
        const qsizetype amp = text.indexOf(u'&');
        if (!button->isVisible() || amp < 0 || amp + 1 >= text.size())
            continue;
        const QChar c = text.at(amp + 1).toLower();
        if (!letters.contains(c) && !(qobject_cast<MainMenu *>(target->window()) && c == u'e'))
            letters += c;
    }
    if (letters.isEmpty()) {
        pressAccessKey();
        return;
    }
    // An access key, and before its click has come (a tenth of a second), another key.
    m_shortPause = true;
    pressAccessKeyOf(letters.at(below(int(letters.size()))));
    const int roll = below(100);
    if (roll < 45) {
        pressKey(Qt::Key_Return, Qt::NoModifier, u"Enter"_s);
    } else if (roll < 90) {
        pressAccessKeyOf(letters.at(below(int(letters.size()))));
    } else {
        pressKey(Qt::Key_Space, Qt::NoModifier, u"Space"_s);
    }
}

void LearnerDriver::activateAnyWindow()
{
    const QList<QWidget *> windows = framedWindows();
    if (windows.isEmpty())
        return;
    QWidget *w = oneOf(windows);
    step(u"clicks on the frame of %1"_s.arg(w->objectName()), [w] { w->activateWindow(); });
}

void LearnerDriver::closeByFrame()
{
    const QList<QWidget *> windows = framedWindows();
    if (windows.isEmpty())
        return;
    QPointer<QWidget> w = oneOf(windows);
    const bool background = w->objectName() == u"hatter";
    const bool main = MainWindowNames.contains(w->objectName());
    step(u"closes %1 by its frame"_s.arg(w->objectName()), [this, w, background, main] {
        const bool closed = w->close();
        if (closed && background)
            m_backgroundExpected = false;
        if (closed && main)
            m_mainExpected = false;
    });
}

void LearnerDriver::splashTimerFires()
{
    // At the real-time pace the splash's own timer ends it.
    if (realTime()) {
        step(u"waits for the splash to end"_s, [] {});
        return;
    }
    step(u"waits until the splash's time is up"_s, [] {
        if (AboutWindow *about = AboutWindow::instance(); about && about->splashTimer->isActive())
            about->endSplash();
    });
}

void LearnerDriver::clickWidget(QWidget *widget, const QString &label)
{
    QPointer<QWidget> target = widget;
    const QPoint at(below(std::max(1, widget->width())), below(std::max(1, widget->height())));
    const QPoint where = qobject_cast<QLineEdit *>(widget) || qobject_cast<QTextEdit *>(widget)
            || qobject_cast<QPlainTextEdit *>(widget)
        ? at
        : widget->rect().center();
    step(u"click %1"_s.arg(label), [target, where] {
        // The press and the release of QTest::mouseClick(), but the release only while the
        // widget lives: the press may have set off work that removed it.
        if (target)
            QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, where);
        if (target)
            QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, where);
    });
}

void LearnerDriver::step(const QString &label, const std::function<void()> &input)
{
    if (!m_failure.isEmpty())
        return;
    note(u' ' + label);
    const Before before = takeBefore();
    input();
    if (realTime())
        pause();
    else
        settle();
    ++m_tally.steps;
    afterStep(before);
}

void LearnerDriver::note(const QString &text)
{
    m_current += text;
    m_log.write(text.toUtf8());
    m_log.flush();
}

void LearnerDriver::settle()
{
    // Queued focus handlers run, closed windows go.
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void LearnerDriver::pause()
{
    // Bursts of quick keys and slower moments, never more than 150 ms: about three pauses
    // in four are under 100 ms. A quick key follows the one before within 60 ms.
    const int ms = std::exchange(m_shortPause, false) ? below(61)
        : chance(0.4)                                 ? below(30)
                                                      : 30 + below(121);
    ++m_tally.pauses;
    if (ms < 100)
        ++m_tally.pausesUnder100Ms;
    // Runs every event that comes due meanwhile and the deletions of closed windows. After
    // End nothing more runs: the program has stopped.
    (void)QTest::qWaitFor([this] { return m_programEnded; }, ms);
}

LearnerDriver::Before LearnerDriver::takeBefore() const
{
    Before before;
    QWidget *main = mainWindow();
    // The drill's values outlive its window.
    before.wrongFlag = session().drill.wrongFlag;
    before.wrongAnswers = m_tally.wrongAnswers;
    if (auto *drill = qobject_cast<DrillWindow *>(main)) {
        const DrillState &s = session().drill;
        before.drill = drill;
        before.history = drill->historyBox->toPlainText();
        before.itemRow = s.itemRow;
        before.person = s.person;
        before.correctCount = s.correctCount;
    } else if (auto *missing = qobject_cast<MissingWordWindow *>(main)) {
        const MissingWordState &s = session().missingWord;
        before.missing = missing;
        before.missingAnswer = missing->answerBox->text();
        before.openingEmpty = missing->openingBox->text().isEmpty();
        before.itemIndex = s.itemIndex;
        before.sentenceEnds = s.sentenceEndList;
        if (realTime()) {
            before.log = missing->logBox->toPlainText();
            before.logFocused = QApplication::focusWidget() == missing->logBox;
        }
    } else if (auto *gaps = qobject_cast<GapTextWindow *>(main)) {
        before.gaps = gaps;
        for (int i = 0; i < GapCount; ++i)
            before.gapEnabled.at(std::size_t(i)) = gaps->gaps.at(std::size_t(i))->isEnabled();
    }
    return before;
}

void LearnerDriver::fail(const QString &what)
{
    if (m_failure.isEmpty())
        m_failure = what;
}

void LearnerDriver::afterStep(const Before &before)
{
    if (QWidget *popup = QApplication::activePopupWidget()) {
        note(u" (closes a popup)"_s);
        popup->close();
        settle();
    }
    checkMessages();
    if (m_programEnded) {
        m_programEnded = false;
        ++m_tally.ends;
        note(u" (End: the program ends)"_s);
        const QWidgetList all = QApplication::topLevelWidgets();
        for (const QWidget *w : all) {
            if (w->isVisible())
                fail(u"%1 is still on screen after End"_s.arg(w->objectName()));
        }
        if (BackgroundWindow::instance() && BackgroundWindow::instance()->isVisible())
            fail(u"the background is still there after End"_s);
        // End asks the event loop to stop; outside QApplication::exec() that only means
        // that no further event loop will run, and the driver runs none. At the real-time
        // pace the boxes run their own loops, so the request is cleared.
        if (realTime())
            clearQuitRequest();
        launchProgram();
        return;
    }
    if (realTime()) {
        // Back from the input and the pause: every box has been closed.
        for (const OpenBox &open : m_boxes) {
            if (open.box && open.box->isVisible())
                fail(u"the box %1 is still open, with the program running beside it"_s.arg(
                    open.label));
        }
        giveFocusBack(pruneBoxes(), true);
    }
    checkWindows();
    checkDrill(before);
    checkMissingWord(before);
    checkGapText(before);
}

void LearnerDriver::checkMessages()
{
    if (!m_recorder)
        return;
    for (const MessageRecorder::Entry &e : std::as_const(m_recorder->entries)) {
        if (e.kind != MessageRecorder::Entry::Kind::Message)
            continue;
        note(u" <box \"%1\">"_s.arg(visible(e.text, 30)));
        if (e.text.isEmpty() || e.title.isEmpty())
            fail(u"a message box without title or text"_s);
        if (!e.title.startsWith(app().msgTitle) && e.title != AboutWindow::InformationTitle)
            fail(u"a message box titled \"%1\""_s.arg(e.title));
        if (e.text == app().msgWrong)
            ++m_tally.wrongAnswers;
        if (e.icon == MessageIcon::Critical) {
            // The window that announced it is still the one open.
            const QString from = windowName(mainWindow());
            ++(from == u"d1"        ? m_tally.drillCompletions
                    : from == u"d4" ? m_tally.missingCompletions
                                    : m_tally.gapCompletions);
        }
    }
    m_recorder->clear();
}

void LearnerDriver::checkWindows()
{
    QStringList mains;
    int abouts = 0;
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget *w : all) {
        const QString name = w->objectName();
        if (MainWindowNames.contains(name))
            mains.append(w->isVisible() ? name : name + u" (hidden)"_s);
        if (name == u"sobre")
            ++abouts;
    }
    if (mains.size() > 1)
        fail(u"more than one of the main menu and the exercise windows: "_s + mains.join(u", "));
    else if (mains.size() == 1 && mains.front().endsWith(u"(hidden)"))
        fail(u"a window lingers hidden: "_s + mains.front());
    if (abouts > 1)
        fail(u"%1 about windows"_s.arg(abouts));

    if (MainMenu *menu = findMain<MainMenu>(); menu && menu != m_lastMenu) {
        m_lastMenu = menu;
        m_backgroundExpected = true;
        // The driver never clicks "&End", but the keyboard reaches it (Space or Enter on the
        // focused button); the program's end is then noted and the learner starts again.
        QObject::connect(
            menu->endButton, &QPushButton::clicked, menu, [this] { m_programEnded = true; });
    }
    if (m_backgroundExpected
        && (!BackgroundWindow::instance() || !BackgroundWindow::instance()->isVisible()))
        fail(u"the background window is gone"_s);

    if (QWidget *main = mainWindow(); main && main != m_lastMain) {
        m_lastMain = main;
        ++m_tally.windowsOpened;
    }
    if (!realTime())
        return;

    // Once the splash has gone, the main menu or an exercise is on show until the learner
    // closes it by its frame.
    const bool splashUp = AboutWindow::instance() && app().aboutShownOnce == 0;
    if (splashUp && m_clock.elapsed() - m_launchedAt > SplashLimitMs)
        fail(u"the splash is still on screen %1 s after the start"_s.arg(SplashLimitMs / 1000));
    if (!splashUp && !m_splashOver) {
        m_splashOver = true;
        m_mainExpected = true;
    }
    if (mainWindow())
        m_mainExpected = true;
    else if (m_mainExpected)
        fail(u"no window on show: %1 went, and the learner did not close it"_s.arg(
            m_lastMain ? m_lastMain->objectName() : u"the window"_s));
}

void LearnerDriver::checkDrill(const Before &before)
{
    const DrillState &s = session().drill;
    if (s.itemTotal != 0 && s.itemTotal != CoreRowCount && s.itemTotal != NounRowCount)
        fail(u"ItemTotal is %1"_s.arg(s.itemTotal));
    if (s.correctCount < 0 || s.correctCount > s.itemTotal)
        fail(u"CorrectCount %1 with ItemTotal %2"_s.arg(s.correctCount).arg(s.itemTotal));
    if (s.itemTotal != 0 && s.itemTotal != (s.plusMode ? NounRowCount : CoreRowCount))
        fail(u"ItemTotal %1 with PlusMode %2"_s.arg(s.itemTotal).arg(s.plusMode));
    // Only a rejected answer sets WrongFlag, and the learner sees it rejected.
    if (!realTime() && s.wrongFlag && !before.wrongFlag
        && m_tally.wrongAnswers == before.wrongAnswers)
        fail(u"WrongFlag set without a wrong-answer box"_s);
    if (s.person < 1 || s.person > 3 || s.itemRow < 0 || s.itemRow >= NounRowCount)
        fail(u"Person %1, ItemRow %2"_s.arg(s.person).arg(s.itemRow));

    auto *drill = qobject_cast<DrillWindow *>(mainWindow());
    if (drill && drill->itemOnShow()) {
        if (s.itemTotal != (s.plusMode ? NounRowCount : CoreRowCount))
            fail(u"a run of %1 rows in PlusMode %2"_s.arg(s.itemTotal).arg(s.plusMode));
        else if (s.itemRow >= s.itemTotal)
            fail(u"row %1 is on show in a run of %2"_s.arg(s.itemRow).arg(s.itemTotal));
        const QString &noun = s.nounTable.noun(s.itemRow);
        if (noun.isEmpty())
            fail(u"the emptied row %1 is on show"_s.arg(s.itemRow));
        else if (drill->nounLabel->text() != u"  "_s + noun)
            fail(u"the noun label shows \"%1\" for \"%2\""_s.arg(drill->nounLabel->text(), noun));
        int left = 0;
        for (int row = 0; row < std::min(s.itemTotal, NounRowCount); ++row)
            left += s.nounTable.isRowEmpty(row) ? 0 : 1;
        if (left != s.itemTotal - s.correctCount)
            fail(u"%1 rows left in the set, CorrectCount %2 of %3"_s.arg(left)
                     .arg(s.correctCount)
                     .arg(s.itemTotal));
        if (s.expectedAnswer != generateAnswer(s.itemRow, s.person))
            fail(u"the expected answer \"%1\" is not the generator's"_s.arg(s.expectedAnswer));
    }

    if (realTime()) {
        checkDrillHistory();
        return;
    }
    if (!drill || drill != before.drill)
        return;
    const QString now = drill->historyBox->toPlainText();
    if (now == before.history || !now.startsWith(before.history))
        return;
    // One answer accepted: the history grew by it.
    ++m_tally.drillAccepted;
    QString entry = now.mid(before.history.size());
    if (!entry.endsWith(u"; "_s)) {
        fail(u"the history grew by \"%1\""_s.arg(visible(entry)));
        return;
    }
    entry.chop(2);
    if (before.wrongFlag) {
        if (!entry.endsWith(u'*')) {
            fail(u"an answer after a wrong try recorded without a star: "_s + entry);
            return;
        }
        entry.chop(1);
    }
    if (!isAnswerAccepted(before.itemRow, before.person, entry))
        fail(u"\"%1\" was accepted for row %2, person %3"_s.arg(visible(entry))
                 .arg(before.itemRow)
                 .arg(before.person));
    if (!before.wrongFlag && !s.nounTable.isRowEmpty(before.itemRow))
        fail(u"a first-try answer left its row %1 in the set"_s.arg(before.itemRow));
    if (!before.wrongFlag && s.correctCount != before.correctCount + 1
        && !(s.correctCount == 0 && s.itemTotal == 0))
        fail(u"CorrectCount went from %1 to %2"_s.arg(before.correctCount).arg(s.correctCount));
}

void LearnerDriver::checkMissingWord(const Before &before)
{
    const MissingWordState &s = session().missingWord;
    if (s.itemLimit != 0 && s.itemLimit != StandardRange.size()
        && s.itemLimit != ExtendedRange.size())
        fail(u"ItemLimit is %1"_s.arg(s.itemLimit));
    if (s.shownCount < 0 || s.shownCount > ItemCount)
        fail(u"ShownCount is %1"_s.arg(s.shownCount));
    if (s.itemLimit > 0 && s.shownCount > s.itemLimit)
        fail(u"ShownCount %1 in a pass of %2 items"_s.arg(s.shownCount).arg(s.itemLimit));
    if (s.itemIndex < 0 || s.itemIndex >= ItemCount)
        fail(u"ItemIndex is %1"_s.arg(s.itemIndex));
    // A pass of the standard size belongs to the standard variant and draws among its items.
    if (s.itemLimit == StandardRange.size() && (s.extendedMode || s.itemIndex > StandardRange.high))
        fail(u"a pass of %1 items, extended %2, item %3 on show"_s.arg(s.itemLimit)
                 .arg(s.extendedMode)
                 .arg(s.itemIndex));

    auto *missing = qobject_cast<MissingWordWindow *>(mainWindow());
    if (missing && !missing->restBox->text().isEmpty()) {
        const QString &end = s.sentenceEndList.at(std::size_t(s.itemIndex));
        if (end.isEmpty())
            fail(u"the answered item %1 is on show"_s.arg(s.itemIndex));
        else if (missing->restBox->text() != u' ' + end)
            fail(u"the sentence rest \"%1\" is not item %2's"_s.arg(missing->restBox->text())
                     .arg(s.itemIndex));
    }

    if (realTime()) {
        checkMissingWordLog(before);
        return;
    }
    if (!missing || missing != before.missing)
        return;
    for (int i = 0; i < ItemCount; ++i) {
        if (before.sentenceEnds.at(std::size_t(i)).isEmpty()
            || !s.sentenceEndList.at(std::size_t(i)).isEmpty())
            continue;
        ++m_tally.missingAccepted;
        if (i != before.itemIndex)
            fail(u"item %1 was answered while item %2 was on show"_s.arg(i).arg(before.itemIndex));
        // The box as the check saw it: space runs shrunk, and the capital put right for a
        // sentence that opens with the answer.
        QString answer = learnerCollapsed(before.missingAnswer);
        if (before.openingEmpty) {
            answer = learnerTrimmed(answer);
            if (!answer.isEmpty())
                answer[0] = answer.at(0).toUpper();
        }
        answer = learnerTrimmed(answer);
        bool right = sameLetters(answer, MissingWordItems.at(std::size_t(i)).answer.toString());
        if (isPronounChoiceItem(i)) {
            for (const QStringView pronoun : AcceptedChoicePronouns)
                right = right || sameLetters(answer, pronoun.toString());
        }
        if (!right)
            fail(u"\"%1\" was accepted for item %2"_s.arg(visible(answer)).arg(i));
    }
}

void LearnerDriver::checkGapText(const Before &before)
{
    const GapTextState &s = session().gapText;
    if (s.solvedCount < 0 || s.solvedCount > GapCount)
        fail(u"SolvedCount is %1"_s.arg(s.solvedCount));
    if (s.currentGap < 0 || s.currentGap >= GapCount)
        fail(u"CurrentGap is %1"_s.arg(s.currentGap));

    auto *gaps = qobject_cast<GapTextWindow *>(mainWindow());
    if (!gaps)
        return;
    int solved = 0;
    for (int i = 0; i < GapCount; ++i) {
        const TextBox *gap = gaps->gaps.at(std::size_t(i));
        if (gap->isEnabled() == gaps->run().isSolved(i))
            fail(u"gap %1 is %2 on screen, the engine has it %3"_s.arg(i)
                     .arg(gap->isEnabled() ? u"open"_s : u"locked"_s)
                     .arg(gaps->run().isSolved(i) ? u"solved"_s : u"open"_s));
        if (gap->isEnabled())
            continue;
        ++solved;
        const bool solvedNow = gaps == before.gaps && before.gapEnabled.at(std::size_t(i));
        if (solvedNow)
            ++m_tally.gapsAccepted;
        // At the real-time pace a gap may have been solved by a click that came due at
        // any moment: every solved gap is looked at, every time.
        if ((solvedNow || realTime()) && !judgeGapAnswer(i, gapAnswer(i), gap->text()).accepted)
            fail(u"\"%1\" was accepted for gap %2"_s.arg(visible(gap->text())).arg(i));
    }
    if (solved > s.solvedCount)
        fail(u"%1 gaps solved on screen, SolvedCount %2"_s.arg(solved).arg(s.solvedCount));
}

void LearnerDriver::checkDrillHistory()
{
    auto *drill = qobject_cast<DrillWindow *>(mainWindow());
    if (!drill) {
        m_verifiedHistory.clear();
        return;
    }
    const DrillState &s = session().drill;
    const QString now = drill->historyBox->toPlainText();
    if (drill->itemOnShow()) {
        const qsizetype firstTries = now.count(u"; "_s) - now.count(u"*; "_s);
        if (firstTries != s.correctCount)
            fail(u"%1 answers at the first try in the history, CorrectCount %2"_s.arg(firstTries)
                     .arg(s.correctCount));
    }
    const qsizetype from = now.startsWith(m_verifiedHistory) ? m_verifiedHistory.size() : 0;
    const QString fresh = now.mid(from);
    if (fresh.isEmpty())
        return;
    if (!fresh.endsWith(u"; "_s)) {
        fail(u"the history ends in \"%1\""_s.arg(visible(fresh.right(40))));
        return;
    }
    const QStringList entries = fresh.left(fresh.size() - 2).split(u"; "_s);
    for (QString entry : entries) {
        ++m_tally.drillAccepted;
        const bool starred = entry.endsWith(u'*');
        if (starred)
            entry.chop(1);
        const QList<int> rows = drillFormRows().value(normalForm(entry));
        // An answer right at the first try took its row out of the run's set.
        const bool fits = std::any_of(rows.cbegin(), rows.cend(),
            [&](int row) { return starred || s.nounTable.isRowEmpty(row); });
        if (!fits)
            fail(u"\"%1\" in the history is no form of %2"_s.arg(
                visible(entry), starred ? u"any noun"_s : u"a noun the run has taken out"_s));
    }
    m_verifiedHistory = now;
}

void LearnerDriver::checkMissingWordLog(const Before &before)
{
    auto *missing = qobject_cast<MissingWordWindow *>(mainWindow());
    if (!missing)
        return;
    const MissingWordState &s = session().missingWord;
    if (!missing->restBox->text().isEmpty()) {
        const QString &word = s.wordList.at(std::size_t(s.itemIndex));
        const QString hint = isHintItem(s.itemIndex) ? u"  "_s + word + u"..."_s : word;
        if (missing->hintLabel->text() != hint)
            fail(u"the hint \"%1\" is not item %2's"_s.arg(missing->hintLabel->text())
                     .arg(s.itemIndex));
    }
    // The learner may write into the log too; when the step did not, whatever was added at
    // its end is sentences rightly completed, whichever click completed them.
    if (missing != before.missing || before.logFocused)
        return;
    const QString now = missing->logBox->toPlainText();
    if (now.size() <= before.log.size() || !now.startsWith(before.log))
        return;
    const QStringList lines = now.mid(before.log.size()).split(u'\n', Qt::SkipEmptyParts);
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty())
            continue;
        ++m_tally.missingAccepted;
        if (!missingWordLogLines().contains(normalForm(line)))
            fail(u"the log took \"%1\", no sentence of the exercise rightly completed"_s.arg(
                visible(line, 80)));
    }
}

void LearnerDriver::noteBox(QWidget *widget)
{
    auto *box = qobject_cast<QMessageBox *>(widget);
    for (const OpenBox &open : m_boxes) {
        if (open.box == widget)
            return;
    }
    if (!box)
        return;
    pruneBoxes();
    if (m_boxes.empty()) {
        m_windowsBehindBoxes.clear();
        m_namesBehindBoxes.clear();
        for (QWidget *w : framedWindows()) {
            m_windowsBehindBoxes.append(w);
            m_namesBehindBoxes.append(w->objectName());
        }
    }

    OpenBox open;
    open.box = box;
    QWidget *owner = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    open.owner = owner;
    open.ownerName = owner ? owner->objectName() : QString();
    open.label = u"\"%1\" of %2"_s.arg(visible(box->text(), 30), windowName(owner));
    open.openedAt = m_clock.elapsed();
    // A box is read before it is closed; now and then Enter is hit again at once.
    const int roll = below(100);
    const int reading = roll < 15 ? 40 + below(110)
        : roll < 85               ? 150 + below(650)
                                  : 800 + below(1200);
    open.dueAt = open.openedAt + reading;
    note(u" <box %1>"_s.arg(open.label));

    const QString title = box->windowTitle();
    if (box->text().isEmpty() || title.isEmpty())
        fail(u"a message box without title or text"_s);
    if (!title.startsWith(app().msgTitle) && title != AboutWindow::InformationTitle)
        fail(u"a message box titled \"%1\""_s.arg(title));
    if (!owner)
        fail(u"the box %1 belongs to no window"_s.arg(open.label));
    if (box->text() == app().msgWrong)
        ++m_tally.wrongAnswers;
    if (box->icon() == QMessageBox::Critical) {
        ++(open.ownerName == u"d1"        ? m_tally.drillCompletions
                : open.ownerName == u"d4" ? m_tally.missingCompletions
                                          : m_tally.gapCompletions);
    }
    m_boxes.push_back(open);
}

QString LearnerDriver::windowsChangedBehindBoxes() const
{
    const QList<QWidget *> now = framedWindows();
    QStringList names;
    for (const QWidget *w : now)
        names.append(w->objectName());
    bool same = now.size() == m_windowsBehindBoxes.size();
    for (qsizetype i = 0; same && i < now.size(); ++i)
        same = now.at(i) == m_windowsBehindBoxes.at(i);
    if (same)
        return {};
    return u"the windows behind the box changed from [%1] to [%2]"_s.arg(
        m_namesBehindBoxes.join(u", "), names.join(u", "));
}

QWidget *LearnerDriver::pruneBoxes()
{
    QWidget *owner = nullptr;
    for (const OpenBox &open : m_boxes) {
        if (!open.box || !open.box->isVisible())
            owner = open.owner;
    }
    const std::size_t before = m_boxes.size();
    std::erase_if(m_boxes, [](const OpenBox &o) { return !o.box || !o.box->isVisible(); });
    m_tally.boxesClosed += int(before - m_boxes.size());
    return m_boxes.empty() ? owner : nullptr;
}

void LearnerDriver::giveFocusBack(QWidget *owner, bool now)
{
    // As the window manager does: once the last box has gone, the window it belonged to
    // is active again (the offscreen platform leaves no window active).
    if (!owner || !owner->isVisible() || QApplication::activeWindow())
        return;
    owner->activateWindow();
    // The activation arrives as an event; outside every box the driver takes it at once,
    // and whatever waited for the box with it, as the event loop would.
    if (now)
        settle();
}

void LearnerDriver::tendBoxes()
{
    const qint64 now = m_clock.elapsed();
    for (const OpenBox &open : m_boxes) {
        if (!open.box || !open.box->isVisible())
            continue;
        if (!open.ownerName.isEmpty() && !open.owner)
            fail(u"%1 was destroyed under its own box %2"_s.arg(open.ownerName, open.label));
    }
    giveFocusBack(pruneBoxes(), false);
    if (m_boxes.empty())
        return;

    // A box is modal: nothing behind it opens or closes while it is up.
    if (const QString changed = windowsChangedBehindBoxes(); !changed.isEmpty())
        fail(changed);

    for (OpenBox &open : m_boxes) {
        if (now - open.openedAt <= BoxOpenLimitMs && open.presses <= BoxPressLimit)
            continue;
        fail(u"the box %1 is still open after %2 ms and %3 tries to close it"_s.arg(open.label)
                 .arg(now - open.openedAt)
                 .arg(open.presses));
        // Out of the box's loop, so that the failure is reported rather than the run hanging.
        if (auto *box = qobject_cast<QMessageBox *>(open.box.data()))
            box->done(QMessageBox::Ok);
        open.dueAt = now + 1000;
    }

    // The learner answers the box on top, the one that has the keyboard.
    QWidget *top = QApplication::activeModalWidget();
    for (OpenBox &open : m_boxes) {
        if (open.box != top || now < open.dueAt)
            continue;
        // Until the learner's move has been made, no second one.
        open.dueAt = std::numeric_limits<qint64>::max();
        // From a timer of its own: a move that opens another box must not hold up this one,
        // which keeps watching the boxes.
        QPointer<QWidget> box = open.box;
        QTimer::singleShot(0, &m_boxTimer, [this, box] { respondToBox(box); });
    }
}

void LearnerDriver::respondToBox(QPointer<QWidget> box)
{
    if (!box || !box->isVisible())
        return;
    auto it = std::find_if(
        m_boxes.begin(), m_boxes.end(), [&](const OpenBox &o) { return o.box == box; });
    if (it == m_boxes.end())
        return;
    const qint64 now = m_clock.elapsed();
    const qint64 shownFor = now - it->openedAt;
    QWidget *target = box->focusWidget() ? box->focusWidget() : box.data();
    const int roll = below(100);
    // The moves below may run anything, more boxes included: the entry is settled first.
    if (roll < 12) {
        it->dueAt = now + below(151);
        const bool alt = chance(0.5);
        const int letter = below(26);
        note(u" (%1%2 into the box)"_s.arg(alt ? u"Alt+"_s : QString(), QChar(u'A' + letter)));
        QTest::keyClick(
            target, Qt::Key(Qt::Key_A + letter), alt ? Qt::AltModifier : Qt::NoModifier);
        return;
    }
    ++it->presses;
    it->dueAt = now + 300 + below(600);
    if (roll < 55) {
        note(u" (Enter after %1 ms)"_s.arg(shownFor));
        QTest::keyClick(target, Qt::Key_Return);
    } else if (roll < 67) {
        note(u" (Space after %1 ms)"_s.arg(shownFor));
        QTest::keyClick(target, Qt::Key_Space);
    } else if (roll < 77) {
        note(u" (Escape after %1 ms)"_s.arg(shownFor));
        QTest::keyClick(target, Qt::Key_Escape);
    } else if (roll < 93) {
        auto *messageBox = qobject_cast<QMessageBox *>(box.data());
        QPointer<QWidget> ok = messageBox ? messageBox->button(QMessageBox::Ok) : nullptr;
        note(u" (clicks OK after %1 ms)"_s.arg(shownFor));
        if (ok)
            QTest::mousePress(ok, Qt::LeftButton);
        if (ok)
            QTest::mouseRelease(ok, Qt::LeftButton);
    } else {
        note(u" (closes the box by its frame after %1 ms)"_s.arg(shownFor));
        box->close();
    }
}

void LearnerDriver::clearQuitRequest()
{
    // After QApplication::exit() every event loop that starts returns at once, a box's too.
    // One turn of the application's own loop ends and leaves the loops free again.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    QApplication::exec();
}

} // namespace zumpo::soak
