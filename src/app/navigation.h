#pragma once

// Moving between the main menu and the exercise windows. Every choice sets the exercise
// code, opens the chosen window afresh (its Load runs), adjusts a few of its controls for
// the chosen variant and closes the window the choice was made in.

class QWidget;

namespace zumpo
{

enum class Destination {
    Exercise1a, // code 1, d1
    Exercise1b, // code 2, d1
    Exercise1c, // code 3, d1
    Exercise1ac, // code 4, d1
    Exercise2, // code 5, d4
    Exercise3, // code 7, d4: the menu's row "&3"
    Exercise4, // code 7, d5
};

int exerciseCode(Destination destination);

// Returns the opened window. source may be null (nothing to close).
QWidget *GoToExercise(Destination destination, QWidget *source);

// "&Exit" of an exercise window: a freshly loaded main menu, then the window closes.
void ExitToMenu(QWidget *exerciseWindow);

// Creates the main menu afresh, runs its Load and shows it.
QWidget *ShowMainMenu();

} // namespace zumpo
