#include "ui/window_handover.h"

#include "ui/window_placement.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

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
        const bool exposed = event->type() == QEvent::Expose && m_window->isExposed();
        if (exposed || event->type() == QEvent::Hide) {
            m_window->removeEventFilter(this);
            // After the window has handled the event: its first picture is then with the
            // desktop, which maps it.
            QMetaObject::invokeMethod(
                this,
                [this, exposed] {
                    finish(exposed);
                    delete this;
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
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
    // A click or an access key that comes due meanwhile on the leaving window is dropped, as
    // on a window already closed.
    if (leaving)
        leaving->setEnabled(false);
    new OnScreenWatch(next->windowHandle(), takeOver);
}

int pendingHandOvers()
{
    return g_pending;
}

} // namespace zumpo
