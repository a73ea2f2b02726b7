#pragma once

// Windows coming on screen, handing the keyboard focus on, and leaving the screen.
//
// A desktop gives the focus of a window that leaves to one that is on screen: a window only
// shown, whose surface the desktop has not yet mapped, cannot take it, and the focus would go
// to the background, which Qt on Wayland then asks to activate. So the next window first comes
// on screen and asks for the focus, and only then does the window it replaces close.
//
// On Wayland the desktop answers every picture a window hands it (a frame callback), and Qt
// 6.4 takes that answer apart on a thread of its own. A window hidden or destroyed as the
// answer arrives has it taken apart twice, and the program aborts (in wl_proxy_unref). So a
// window of ours leaves the screen only while no answer is awaited: it asks Qt for an update,
// which Qt delivers once the answer to the last picture is in, and leaves inside that update,
// before it can paint again.

#include <functional>

class QCloseEvent;
class QWidget;

namespace zumpo
{

// Once next (already shown) is on screen: asks the desktop to give it the keyboard focus, then
// closes leaving. Until then leaving stays as it is on screen but takes no click or key. Where
// next is on screen at once (headless), all this happens at once. leaving may be null: then
// next only asks for the focus once it is on screen.
void handOver(QWidget *leaving, QWidget *next);

// Runs step once window (already shown) is on screen, at once where it is there at once.
void whenOnScreen(QWidget *window, std::function<void()> step);

// Runs leave, which takes window off the screen (hides or closes it), at a moment when no
// answer to a picture of window is awaited: at once where none can be (no desktop that answers
// pictures, a window not on screen), else inside the window's next update, or once the window
// is hidden or destroyed meanwhile (leave must then check that it still exists). Asked again
// while one waits, the later leave replaces it.
void leaveScreen(QWidget *window, std::function<void()> leave);

// For a window's close handling, last before the close is accepted: while an answer to a
// picture of the window may be awaited, refuses the close and closes the window again once
// none is (leaveScreen). True when it refused.
bool refuseCloseWhileFrameAwaited(QWidget *window, QCloseEvent *event);

// Ends the program: takes first (may be null) off the screen with its close handling, then
// every other window without it, each as leaveScreen does, then leaves the event loops with
// status 0. Meanwhile the program takes no input. Where no answer to a picture can be
// awaited, all this happens at once.
void closeAllAndQuit(QWidget *first);

// How many steps, hand-overs and windows still wait for the desktop: to come on screen or to
// leave it.
int pendingHandOvers();

} // namespace zumpo
