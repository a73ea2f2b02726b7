#pragma once

// Handing the keyboard focus from one window to the next. A desktop gives the focus of a
// window that leaves to one that is on screen: a window only shown, whose surface the desktop
// has not yet mapped, cannot take it, and the focus would go to the background, which Qt on
// Wayland then asks to activate. So the next window first comes on screen and asks for the
// focus, and only then does the window it replaces close.

#include <functional>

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

// How many hand-overs and other steps still wait for their window to come on screen.
int pendingHandOvers();

} // namespace zumpo
