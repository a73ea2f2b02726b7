#pragma once

// Moving between the main menu and the exercise windows. Every choice sets the exercise
// code, opens the chosen window afresh (its load() runs), asks it to present itself for the
// chosen variant and closes the window the choice was made in; a choice of another variant
// of the open window's exercise switches that window in place.

#include "core/destination.h"

class QWidget;

namespace zumpo
{

// Returns the opened window. source may be null (nothing to close). The source closes once
// the opened window is on screen (window_handover.h).
QWidget *goToExercise(Destination destination, QWidget *source);

// "&Exit" of an exercise window: a freshly loaded main menu, then the window closes.
void exitToMenu(QWidget *exerciseWindow);

// Creates the main menu afresh, runs its Load and shows it.
QWidget *showMainMenu();

} // namespace zumpo
