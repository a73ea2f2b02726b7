#include "ui/window_handover.h"

#include "ui/modal_boxes.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <memory>
#include <utility>

namespace zumpo
{

namespace
{

int g_pending = 0;
// The window whose leave step runs: no answer to a picture of it is awaited.
const QWidget *g_leavingNow = nullptr;
// Leave steps running: a close meanwhile is the program's own.
int g_leaveSteps = 0;

void runLeave(const QWidget *window, const std::function<void()> &step)
{
    const QWidget *const before = std::exchange(g_leavingNow, window);
    ++g_leaveSteps;
    step();
    --g_leaveSteps;
    g_leavingNow = before;
}

// What waits for one window's updates: the steps that wait for it to come on screen, and the
// step that takes it off the screen. One per window, so that the one update Qt delivers
// serves them all.
class UpdateWatch : public QObject
{
public:
    static UpdateWatch *find(const QWidget *widget)
    {
        const QWindow *window = widget->windowHandle();
        return window ? window->findChild<UpdateWatch *>(QString(), Qt::FindDirectChildrenOnly)
                      : nullptr;
    }

    // widget is shown, so it has its native window.
    static UpdateWatch *of(QWidget *widget)
    {
        if (UpdateWatch *watch = find(widget))
            return watch;
        return new UpdateWatch(widget);
    }

    ~UpdateWatch() override
    {
        // The window is being destroyed: what waited for it goes on without it, and nothing
        // here touches it any longer.
        runOnScreenSteps(false);
        if (m_leave) {
            QMetaObject::invokeMethod(
                qApp,
                [step = std::exchange(m_leave, nullptr)] {
                    --g_pending;
                    runLeave(nullptr, step);
                },
                Qt::QueuedConnection);
        }
    }

    void awaitOnScreen(std::function<void(bool)> step)
    {
        ++g_pending;
        m_onScreenSteps.append(std::move(step));
    }

    void leave(std::function<void()> step)
    {
        if (!m_leave)
            ++g_pending;
        m_leave = std::move(step);
        m_paintedSinceAsked = false;
        m_window->requestUpdate();
    }

    bool leaving() const { return bool(m_leave); }

    void dropLeave()
    {
        if (m_leave)
            --g_pending;
        m_leave = nullptr;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_widget) {
            // The window paints: a picture after the one whose answer Qt awaits.
            if (event->type() == QEvent::UpdateRequest)
                m_paintedSinceAsked = true;
            return false;
        }
        switch (event->type()) {
        case QEvent::Expose:
            if (!m_window->isExposed()) {
                // The desktop has stopped answering the window's pictures (Qt gives up after
                // a moment, mutter answers no window hidden under others): no answer is
                // coming back now, and none is asked for until it is exposed again.
                if (m_leave)
                    leaveSoon();
                return false;
            }
            // Exposed, the window paints at once.
            m_paintedSinceAsked = true;
            if (!m_exposed && !m_onScreenSteps.isEmpty()) {
                m_exposed = true;
                // Exposed, the window paints its first picture and hands it to the desktop,
                // which may still hold it back (mutter until a maximised window has its size).
                // Once that picture is answered, the desktop has shown it: then the window is
                // on screen, and Qt delivers the update asked for here.
                QMetaObject::invokeMethod(
                    this, [this] { m_window->requestUpdate(); }, Qt::QueuedConnection);
            }
            return false;
        case QEvent::UpdateRequest: {
            // While the window waits to leave, the update is this watch's alone: painting now
            // would hand the desktop another picture to answer. Otherwise the window paints
            // as Qt asked (Wayland asks when it redraws the window's frame).
            const bool forLeaving = leaving();
            update();
            return forLeaving;
        }
        case QEvent::Hide:
            hidden();
            return false;
        default:
            return false;
        }
    }

private:
    explicit UpdateWatch(QWidget *widget)
        : QObject(widget->windowHandle()), m_widget(widget), m_window(widget->windowHandle())
    {
        m_window->installEventFilter(this);
        widget->installEventFilter(this);
    }

    void update()
    {
        if (m_exposed)
            runOnScreenSteps(true);
        if (!m_leave)
            return;
        if (m_paintedSinceAsked) {
            // A picture went out after the answered one: its answer may be on its way.
            m_paintedSinceAsked = false;
            m_window->requestUpdate();
            return;
        }
        // No answer is awaited, and none can be before the window paints again: it leaves
        // now, before this update returns.
        leaveNow();
    }

    void leaveNow()
    {
        const std::function<void()> step = std::exchange(m_leave, nullptr);
        --g_pending;
        runLeave(m_widget, step);
    }

    void hidden()
    {
        m_exposed = false;
        runOnScreenSteps(false);
        // Off the screen already: no answer is awaited any longer.
        if (m_leave)
            leaveSoon();
    }

    // After the window has handled the event that decided it.
    void leaveSoon()
    {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (m_leave)
                    leaveNow();
            },
            Qt::QueuedConnection);
    }

    // After the window has handled the event that decided it.
    void runOnScreenSteps(bool onScreen)
    {
        if (m_onScreenSteps.isEmpty())
            return;
        QMetaObject::invokeMethod(
            qApp,
            [steps = std::exchange(m_onScreenSteps, {}), onScreen] {
                for (const std::function<void(bool)> &step : steps) {
                    --g_pending;
                    step(onScreen);
                }
            },
            Qt::QueuedConnection);
    }

    QPointer<QWidget> m_widget;
    QWindow *m_window;
    QList<std::function<void(bool)>> m_onScreenSteps;
    std::function<void()> m_leave;
    // Exposed since it was last shown.
    bool m_exposed = false;
    bool m_paintedSinceAsked = false;
};

bool onScreenAtOnce(const QWidget *window)
{
    const QWindow *surface = window->windowHandle();
    return !surface || surface->isExposed() || !window->isVisible() || windowsShowAtOnce();
}

// A window not exposed has handed the desktop no picture since it was shown, or the desktop
// has stopped answering its pictures (Qt gives up after a moment): none is coming back now.
bool answerMayBeAwaited(const QWidget *window)
{
    const QWindow *surface = window->windowHandle();
    return desktopAnswersPictures() && surface && window->isVisible() && surface->isExposed();
}

// Gives next the keyboard focus, or, while a box is open (a record that cannot be used, at
// start-up), the box, and next once every box has gone. Asked for a window that a box blocks,
// Qt on X11 moves the focus there itself before the desktop hands it back to the box, and a
// key typed in that moment is lost.
void giveFocus(QWidget *next)
{
    if (!ModalBoxes::anyOpen()) {
        next->activateWindow();
        return;
    }
    if (QWidget *box = QApplication::activeModalWidget())
        box->activateWindow();
    // next has never had the focus, so no desktop owes it the focus once the box has gone.
    ModalBoxes::runWhenClear(next, [next] {
        if (next->isVisible())
            giveFocus(next);
    });
}

bool leavingScreen(const QWidget *window)
{
    const UpdateWatch *watch = UpdateWatch::find(window);
    return watch && watch->leaving();
}

// While the program ends it takes no input, nor a close from the desktop: it has ended for
// the learner.
class InputBlock : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            return true;
        case QEvent::Close:
            // Qt 6.4 delivers the program's own close() as one from the desktop (spontaneous):
            // the program closes its windows only in leave steps.
            if (g_leaveSteps > 0)
                return false;
            event->ignore();
            return true;
        default:
            return false;
        }
    }
};

QPointer<InputBlock> g_ending;

} // namespace

void whenOnScreen(QWidget *window, std::function<void()> step)
{
    if (onScreenAtOnce(window)) {
        step();
        return;
    }
    UpdateWatch::of(window)->awaitOnScreen([step = std::move(step)](bool onScreen) {
        if (onScreen)
            step();
    });
}

void leaveScreen(QWidget *window, std::function<void()> leave)
{
    if (answerMayBeAwaited(window)) {
        UpdateWatch::of(window)->leave(std::move(leave));
        return;
    }
    if (UpdateWatch *watch = UpdateWatch::find(window))
        watch->dropLeave();
    runLeave(window, leave);
}

bool refuseCloseWhileFrameAwaited(QWidget *window, QCloseEvent *event)
{
    if (window == g_leavingNow || !answerMayBeAwaited(window))
        return false;
    event->ignore();
    const QPointer<QWidget> closing(window);
    UpdateWatch::of(window)->leave([closing] {
        if (!closing)
            return;
        closing->close();
        // Refused now for a reason of its own (a box open over it): usable until it closes.
        if (closing && closing->isVisible() && !leavingScreen(closing))
            closing->setEnabled(true);
    });
    return true;
}

void handOver(QWidget *leaving, QWidget *next)
{
    QPointer<QWidget> leavingWindow(leaving);
    QPointer<QWidget> nextWindow(next);
    const auto takeOver = [leavingWindow, nextWindow](bool onScreen) {
        if (onScreen && nextWindow && nextWindow->isVisible())
            giveFocus(nextWindow);
        if (!leavingWindow)
            return;
        leavingWindow->close();
        // Refused for a reason of its own (a box open over it): usable until it closes.
        if (leavingWindow && leavingWindow->isVisible() && !leavingScreen(leavingWindow))
            leavingWindow->setEnabled(true);
    };
    if (!next || onScreenAtOnce(next)) {
        takeOver(next != nullptr);
        return;
    }
    // Every window shown with next (the background with the first menu) comes on screen
    // first: one mapped after the focus has moved would take it.
    QList<QWidget *> awaited{next};
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != next && window != leaving && window->isWindow() && !onScreenAtOnce(window))
            awaited.append(window);
    }
    struct Waiting {
        qsizetype left = 0;
        bool nextOnScreen = false;
    };
    const auto waiting = std::make_shared<Waiting>(Waiting{awaited.size(), false});
    // A click or an access key that comes due meanwhile on the leaving window is dropped, as
    // on a window already closed.
    if (leaving)
        leaving->setEnabled(false);
    for (QWidget *window : std::as_const(awaited)) {
        const bool isNext = window == next;
        UpdateWatch::of(window)->awaitOnScreen([waiting, isNext, takeOver](bool onScreen) {
            if (isNext)
                waiting->nextOnScreen = onScreen;
            if (--waiting->left == 0)
                takeOver(waiting->nextOnScreen);
        });
    }
}

void closeAllAndQuit(QWidget *first)
{
    if (g_ending)
        return;
    auto *block = new InputBlock;
    g_ending = block;
    qApp->installEventFilter(block);
    const auto theOthers = [block] {
        QList<QPointer<QWidget>> windows;
        const QWidgetList all = QApplication::topLevelWidgets();
        for (QWidget *window : all) {
            if (window->isVisible())
                windows.append(window);
        }
        const auto left = std::make_shared<qsizetype>(windows.size() + 1);
        const auto oneLeft = [block, left] {
            if (--*left > 0)
                return;
            delete block;
            QApplication::exit(0);
        };
        for (const QPointer<QWidget> &window : std::as_const(windows)) {
            leaveScreen(window, [window, oneLeft] {
                if (window)
                    window->hide();
                oneLeft();
            });
        }
        oneLeft();
    };
    const QPointer<QWidget> firstWindow(first);
    if (!first || !first->isVisible()) {
        theOthers();
        return;
    }
    leaveScreen(first, [firstWindow, theOthers] {
        if (firstWindow)
            firstWindow->close();
        theOthers();
    });
}

int pendingHandOvers()
{
    return g_pending;
}

} // namespace zumpo
