#include "app/background_window.h"

#include "ui/controls.h"
#include "ui/window_handover.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{
QPointer<BackgroundWindow> g_background;
}

BackgroundWindow::BackgroundWindow(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"hatter"_s);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(u"   Z U M P \u00D3  !"_s);
    setColors(this, Qt::black, QColor(224, 224, 224));
}

BackgroundWindow *BackgroundWindow::showBackground()
{
    if (!g_background) {
        g_background = new BackgroundWindow;
        // Cover the screen even where no window manager maximises it.
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            g_background->setGeometry(screen->availableGeometry());
        // Shown first at the size of the screen, maximised once on screen: a desktop may
        // hold a maximised window back until it has its size (mutter does), and mapped
        // after the menu it would take the menu's focus.
        g_background->show();
        whenOnScreen(g_background, [] {
            if (g_background)
                g_background->showMaximized();
        });
        return g_background;
    }
    g_background->showMaximized();
    return g_background;
}

BackgroundWindow *BackgroundWindow::instance()
{
    return g_background;
}

void BackgroundWindow::closeEvent(QCloseEvent *event)
{
    // Leaves the screen between two pictures of its own, a moment later on Wayland.
    if (refuseCloseWhileFrameAwaited(this, event))
        return;
    QWidget::closeEvent(event);
}

} // namespace zumpo
