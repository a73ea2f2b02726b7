#pragma once

// A learner at random. The driver plays the real program through its controls, from the
// splash to the exercises and back: it clicks the buttons and menu items it can see, types
// into whatever box has the focus (mapped characters, Hungarian letters, spaces, editing and
// moving keys), now and then types the right answer, clicks into gaps and text pieces,
// pastes, uses access keys and closes windows by their frame. After every key press and
// click it checks that the program still holds together: one main window at a time, the
// background in place, counters within their bounds, nothing used up put on show, and every
// accepted answer one that the generator or the material accepts.
//
// The driver draws from its own generator, seeded with the seed it is given, and seeds the
// program's random source with it too. At the waiting pace one seed and one count replay the
// same run; at the real-time pace the seed chooses the actions, but each run has its own
// timing.

#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

class QWidget;

namespace zumpo
{
class MessageRecorder;
class MainMenu;
class DrillWindow;
class MissingWordWindow;
class GapTextWindow;
} // namespace zumpo

namespace zumpo::soak
{

// How far a run went, so that a report can say which states the learner reached.
struct Tally {
    int actions = 0;
    int steps = 0;
    int restarts = 0;
    int ends = 0;
    int windowsOpened = 0;
    int drillAccepted = 0;
    int missingAccepted = 0;
    int gapsAccepted = 0;
    int wrongAnswers = 0;
    int drillCompletions = 0;
    int missingCompletions = 0;
    int gapCompletions = 0;
    int rightAnswersTyped = 0;
    int nearMissesTyped = 0;
    // The real-time pace: boxes the learner closed, and the pauses between events.
    int boxesClosed = 0;
    int pauses = 0;
    int pausesUnder100Ms = 0;

    QString summary() const;
};

enum class Pace {
    // Every delayed access-key click is waited for, and the message recorder answers every
    // box at once: a run depends on nothing but its seed.
    Waiting,
    // A fast learner: 0 to 150 ms between events, real timers, real message boxes that the
    // learner reads and closes; nothing is waited for. Delayed clicks, the splash's timers
    // and queued focus moves come due wherever the time brings them, inside boxes too.
    RealTime,
};

class LearnerDriver
{
public:
    // Every action is written to logPath as it starts, so that a run that hangs leaves its
    // actions behind.
    LearnerDriver(std::uint64_t seed, const QString &logPath, Pace pace = Pace::Waiting);
    ~LearnerDriver();
    LearnerDriver(const LearnerDriver &) = delete;
    LearnerDriver &operator=(const LearnerDriver &) = delete;

    // Plays count actions. Returns the first broken invariant, or an empty text.
    QString run(int count);
    // Plays actions until the time is up (the action under way is finished).
    QString runFor(std::chrono::milliseconds duration);

    // One line per action played, in order, each with its steps.
    const QStringList &actions() const { return m_actions; }
    const Tally &tally() const { return m_tally; }

private:
    // What a step may change, taken just before it.
    struct Before {
        QPointer<DrillWindow> drill;
        QString history;
        bool wrongFlag = false;
        // Wrong-answer boxes seen before the step.
        int wrongAnswers = 0;
        int itemRow = 0;
        int person = 1;
        int correctCount = 0;

        QPointer<MissingWordWindow> missing;
        QString missingAnswer;
        bool openingEmpty = false;
        int itemIndex = 0;
        std::array<QString, 33> sentenceEnds;
        // The real-time pace: the log, and whether the learner's keys went into it.
        QString log;
        bool logFocused = false;

        QPointer<GapTextWindow> gaps;
        std::array<bool, 20> gapEnabled{};
    };

    enum class Mode { Wander, Diligent };

    // A message box on screen at the real-time pace, as the learner sees it.
    struct OpenBox {
        QPointer<QWidget> box;
        QPointer<QWidget> owner;
        QString ownerName;
        QString label;
        qint64 openedAt = 0;
        qint64 dueAt = 0;
        int presses = 0;
    };

    // Drawing.
    int below(int n);
    bool chance(double p);
    template <typename T>
    const T &oneOf(const QList<T> &list)
    {
        return list.at(below(int(list.size())));
    }

    // Starting the program as the learner does, with fresh values.
    void startPlaying();
    void launchProgram();
    void restartProgram();

    void playAction();
    void wanderAction();
    void diligentAction();

    // The actions.
    void clickAnyButton(bool navigationToo);
    void triggerMenuItem();
    void typeRandomKeys();
    // The right answer, or now and then a near miss, into the answer box on show.
    bool typeRightAnswer();
    QString nearMiss(const QString &answer);
    void clickTextBox();
    void pasteText();
    void pressAccessKey();
    void pressAccessKeyOf(QChar letter);
    // A fast learner's habit: an access key, then Enter, Space or another access key before
    // the first one's click has come.
    void quickKeys();
    void activateAnyWindow();
    void closeByFrame();
    void splashTimerFires();

    // One step: the input, then the events it caused, then every check.
    void step(const QString &label, const std::function<void()> &input);
    void clickWidget(QWidget *widget, const QString &label);
    void keyStroke(const QString &label, const std::function<void(QWidget *)> &send);
    void typeCharacter(QChar c);
    void pressKey(int key, Qt::KeyboardModifiers modifiers, const QString &label);

    // Adds to the description of the action being played, and to the log.
    void note(const QString &text);

    Before takeBefore() const;
    void settle();
    // The time between two events of the learner at the real-time pace.
    void pause();
    void afterStep(const Before &before);
    void fail(const QString &what);
    void checkWindows();
    void checkMessages();
    void checkDrill(const Before &before);
    void checkMissingWord(const Before &before);
    void checkGapText(const Before &before);
    // The real-time pace's account of the drill's history: every answer in it is one the
    // run accepts, whenever it came.
    void checkDrillHistory();
    void checkMissingWordLog(const Before &before);

    // The real-time pace's learner at the message boxes, called every few milliseconds
    // from any event loop, the boxes' own included.
    void tendBoxes();
    void noteBox(QWidget *box);
    // The learner's move at the box on top: a stray key, or Enter, Space, Escape, a click on
    // OK or on the frame's close button.
    void respondToBox(QPointer<QWidget> box);
    // Forgets the boxes that have gone; the window of the last one when none is left.
    QWidget *pruneBoxes();
    void giveFocusBack(QWidget *owner, bool now);
    QString windowsChangedBehindBoxes() const;
    // After End: later event loops (the boxes') run again.
    void clearQuitRequest();

    QWidget *mainWindow() const;
    QString windowName(const QWidget *w) const;
    QWidget *keyTarget() const;
    bool realTime() const { return m_pace == Pace::RealTime; }

    std::uint64_t m_seed;
    Pace m_pace;
    std::mt19937_64 m_random;
    std::unique_ptr<MessageRecorder> m_recorder;
    QFile m_log;
    QStringList m_actions;
    QString m_current;
    QString m_failure;
    Tally m_tally;
    Mode m_mode = Mode::Wander;
    int m_modeLeft = 0;

    // The background must stay once a menu has shown it, unless the learner closed it.
    bool m_backgroundExpected = false;
    bool m_programEnded = false;
    QPointer<QWidget> m_lastMain;
    // The exercise the learner left for a break, to go back to.
    QString m_returnTo;
    QPointer<MainMenu> m_lastMenu;

    // The real-time pace.
    QElapsedTimer m_clock;
    QTimer m_boxTimer;
    std::vector<OpenBox> m_boxes;
    // The windows on screen when the first of the boxes now open came up.
    QList<QPointer<QWidget>> m_windowsBehindBoxes;
    QStringList m_namesBehindBoxes;
    // A main window is on show, and the learner has not closed it.
    bool m_mainExpected = false;
    bool m_splashOver = false;
    // The next pause is a quick key's.
    bool m_shortPause = false;
    qint64 m_launchedAt = 0;
    QString m_verifiedHistory;
};

} // namespace zumpo::soak
