#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

// A Wayland client cannot move its windows nor stack them: the compositor does.
bool desktopArrangesWindows()
{
    return QGuiApplication::platformName().startsWith(u"wayland"_s);
}

void setStaysOnTop(QWidget *window, bool on)
{
    if (!canKeepAbove() || window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const bool visible = window->isVisible();
    const QPoint place = window->pos();
    // Changing the flags re-creates the native window, which hides it.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (visible) {
        window->move(place);
        window->show();
    }
}

} // namespace

bool windowsShowAtOnce()
{
    return QGuiApplication::platformName() == u"offscreen"_s;
}

bool canPlaceWindows()
{
    return !desktopArrangesWindows();
}

bool canKeepAbove()
{
    return !desktopArrangesWindows();
}

QString keepAboveUnavailableReason()
{
    return u"The desktop decides which window stays on top: its window menu offers "
           u"\"Keep above\"."_s;
}

void centreOnScreen(QWidget *window)
{
    // The position would be recorded but not applied, and the window would claim a place
    // it does not have.
    if (!canPlaceWindows())
        return;
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window->isVisible() ? window->frameGeometry().size() : window->size();
    // Top first, then left, as the windows always placed themselves.
    const int top = area.top() + area.height() / 2 - outer.height() / 2;
    const int left = area.left() + area.width() / 2 - outer.width() / 2;
    window->move(left, top);
}

void placeOver(QWidget *window, QWidget *parent)
{
    if (canPlaceWindows() || !parent || window->isVisible())
        return;
    // The native windows must exist for the hint; the surface appears only at show().
    window->winId();
    parent->winId();
    window->windowHandle()->setTransientParent(parent->windowHandle());
}

void makeTopmost(QWidget *window)
{
    setStaysOnTop(window, true);
}

void releaseTopmost(QWidget *window)
{
    setStaysOnTop(window, false);
}

bool isTopmost(const QWidget *window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace zumpo
