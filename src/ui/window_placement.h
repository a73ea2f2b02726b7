#pragma once

class QWidget;

namespace zumpo
{

// Moves the window to the middle of the screen, its whole outer size counted; size unchanged.
void centreOnScreen(QWidget *window);

// Keeps the window above every window that is not topmost, or returns it to normal
// stacking. Place, size and visibility stay as they were.
void makeTopmost(QWidget *window);
void releaseTopmost(QWidget *window);
bool isTopmost(const QWidget *window);

} // namespace zumpo
