#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zumpo
{

namespace
{

void setStaysOnTop(QWidget *window, bool on)
{
    if (window->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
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

void centreOnScreen(QWidget *window)
{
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
