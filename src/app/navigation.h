#pragma once

// Moving between the main menu and the exercise windows. Every choice sets the exercise
// code, opens the chosen window afresh (its load() runs), asks it to present itself for the
// chosen variant and closes the window the choice was made in.

class QWidget;

namespace zumpo
{

enum class Destination {
    Exercise1a, // code 1, drill window
    Exercise1b, // code 2, drill window
    Exercise1c, // code 3, drill window
    Exercise1ac, // code 4, drill window
    Exercise2, // code 5, sentence window
    Exercise3, // code 7, sentence window: the menu's row "&3"
    Exercise4, // code 7, gap-text window
};

int exerciseCode(Destination destination);

// Returns the opened window. source may be null (nothing to close).
QWidget *goToExercise(Destination destination, QWidget *source);

// "&Exit" of an exercise window: a freshly loaded main menu, then the window closes.
void exitToMenu(QWidget *exerciseWindow);

// Creates the main menu afresh, runs its Load and shows it.
QWidget *showMainMenu();

} // namespace zumpo
