#include "ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

bool onWayland()
{
    return QGuiApplication::platformName().startsWith(u"wayland"_s);
}

// A Wayland client cannot move its windows nor stack them: the compositor does.
bool desktopArrangesWindows()
{
    return onWayland();
}

bool onX11()
{
    return QGuiApplication::platformName() == u"xcb"_s;
}

xcb_atom_t existingAtom(xcb_connection_t *connection, const char *name)
{
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// Whether the X11 window manager keeps a window above the others when asked: it lists
// _NET_WM_STATE_ABOVE among the hints it supports, in _NET_SUPPORTED on the root window.
// Without it (or without a manager) the request would be a note no one reads.
bool x11ManagerKeepsAbove()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const xcb_atom_t supported = existingAtom(connection, "_NET_SUPPORTED");
    const xcb_atom_t above = existingAtom(connection, "_NET_WM_STATE_ABOVE");
    if (supported == XCB_ATOM_NONE || above == XCB_ATOM_NONE)
        return false;
    // The program's windows are on the first screen of the display.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Far more hints than any manager lists.
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection,
            xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr),
        &std::free);
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
    return std::find(atoms, atoms + count, above) != atoms + count;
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

bool desktopAnswersPictures()
{
    // Each commit of a Wayland surface asks for a frame callback.
    return onWayland();
}

bool canPlaceWindows()
{
    return !desktopArrangesWindows();
}

bool canKeepAbove()
{
    if (desktopArrangesWindows())
        return false;
    // Asked once: the window manager does not change while the program runs.
    static const bool x11Keeps = onX11() && x11ManagerKeepsAbove();
    return !onX11() || x11Keeps;
}

QString keepAboveUnavailableReason()
{
    if (onX11())
        return u"This desktop cannot keep a window on top."_s;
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

void movePlacedWindows(QWidget *window, QWidget *newParent)
{
    QWindow *from = window->windowHandle();
    if (!from)
        return;
    QWindow *to = newParent ? newParent->windowHandle() : nullptr;
    const QWindowList windows = QGuiApplication::topLevelWindows();
    for (QWindow *placed : windows) {
        if (placed->transientParent() == from)
            placed->setTransientParent(to);
    }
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
