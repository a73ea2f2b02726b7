#pragma once

// Where the program's windows go and whether one stays above the others. On X11 the
// program decides both; on Wayland the desktop does, and a client can only give hints.

class QString;
class QWidget;

namespace zumpo
{

// Whether the program itself can put its windows where it wants (false on Wayland), and
// whether it can keep one above the others (false on Wayland, and on X11 under a window
// manager that does not support it). The one place that asks which platform the program
// runs on.
bool canPlaceWindows();
bool canKeepAbove();
// Whether a shown window is on screen at once, with no desktop to map it (headless).
bool windowsShowAtOnce();
// Whether the desktop answers every picture a window hands it, and Qt awaits the answer
// (Wayland): a window then leaves the screen only while none is awaited (window_handover.h).
bool desktopAnswersPictures();

// Why On Top cannot be offered where the program cannot keep a window above others.
QString keepAboveUnavailableReason();

// Moves the window to the middle of the screen, its whole outer size counted; size unchanged.
// Where the desktop places windows, nothing moves.
void centreOnScreen(QWidget *window);

// Where the desktop places windows: before the window is first shown, asks the desktop to put
// it over parent (a transient parent). Only a hint, which some desktops ignore. Elsewhere, or
// with no parent, nothing changes.
void placeOver(QWidget *window, QWidget *parent);

// Before window closes: the windows placed over it (placeOver) that outlive it go over
// newParent instead. Qt on Wayland would close them with it.
void movePlacedWindows(QWidget *window, QWidget *newParent);

// Keeps the window above every window that is not topmost, or returns it to normal
// stacking. Place, size and visibility stay as they were. Where the program cannot keep a
// window above others, nothing changes.
void makeTopmost(QWidget *window);
void releaseTopmost(QWidget *window);
bool isTopmost(const QWidget *window);

} // namespace zumpo
