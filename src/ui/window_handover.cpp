#include "ui/window_handover.h"

#include "ui/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <memory>

namespace zumpo
{

namespace
{

int g_pending = 0;

// Runs its step once the watched window is on screen (true), or once it is hidden or gone
// without having come there (false).
class OnScreenWatch : public QObject
{
public:
    OnScreenWatch(QWindow *window, std::function<void(bool)> step)
        : QObject(window), m_window(window), m_step(std::move(step))
    {
        ++g_pending;
        window->installEventFilter(this);
    }
    ~OnScreenWatch() override
    {
        // The window is being destroyed (its widget too): only what does not touch it runs.
        finish(false);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Hide) {
            done(false);
        } else if (event->type() == QEvent::Expose && m_window->isExposed() && !m_exposed) {
            // Exposed, the window paints its first picture and hands it to the desktop, which
            // may still hold it back (mutter until a maximised window has its size). The next
            // update comes once the desktop has shown that picture: then it is on screen.
            m_exposed = true;
            QMetaObject::invokeMethod(
                this, [this] { m_window->requestUpdate(); }, Qt::QueuedConnection);
        } else if (event->type() == QEvent::UpdateRequest && m_exposed) {
            done(true);
        }
        return false;
    }

private:
    // After the window has handled the event.
    void done(bool onScreen)
    {
        m_window->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this, onScreen] {
                finish(onScreen);
                delete this;
            },
            Qt::QueuedConnection);
    }

    void finish(bool onScreen)
    {
        if (!m_step)
            return;
        --g_pending;
        const std::function<void(bool)> step = std::move(m_step);
        m_step = nullptr;
        step(onScreen);
    }

    QWindow *m_window;
    std::function<void(bool)> m_step;
    bool m_exposed = false;
};

bool onScreenAtOnce(const QWidget *window)
{
    const QWindow *surface = window->windowHandle();
    return !surface || surface->isExposed() || !window->isVisible() || windowsShowAtOnce();
}

} // namespace

void whenOnScreen(QWidget *window, std::function<void()> step)
{
    if (onScreenAtOnce(window)) {
        step();
        return;
    }
    new OnScreenWatch(window->windowHandle(), [step = std::move(step)](bool onScreen) {
        if (onScreen)
            step();
    });
}

void handOver(QWidget *leaving, QWidget *next)
{
    QPointer<QWidget> leavingWindow(leaving);
    QPointer<QWidget> nextWindow(next);
    const auto takeOver = [leavingWindow, nextWindow](bool onScreen) {
        if (onScreen && nextWindow && nextWindow->isVisible())
            nextWindow->activateWindow();
        if (leavingWindow) {
            leavingWindow->setEnabled(true);
            leavingWindow->close();
        }
    };
    if (!next || onScreenAtOnce(next)) {
        takeOver(next != nullptr);
        return;
    }
    // Every window shown with next (the background with the first menu) comes on screen
    // first: one mapped after the focus has moved would take it.
    QList<QWindow *> awaited{next->windowHandle()};
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window != next && window != leaving && window->isWindow() && !onScreenAtOnce(window))
            awaited.append(window->windowHandle());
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
    for (QWindow *surface : std::as_const(awaited)) {
        const bool isNext = surface == next->windowHandle();
        new OnScreenWatch(surface, [waiting, isNext, takeOver](bool onScreen) {
            if (isNext)
                waiting->nextOnScreen = onScreen;
            if (--waiting->left == 0)
                takeOver(waiting->nextOnScreen);
        });
    }
}

int pendingHandOvers()
{
    return g_pending;
}

} // namespace zumpo
