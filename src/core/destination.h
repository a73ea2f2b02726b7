#pragma once

// Where a choice of the main menu or of an exercise window's "Go to exercise:" grid leads:
// the exercise it belongs to, the exercise code it gives the application, and the names by
// which the drill's title and the learner's record know it.

#include <QStringView>

namespace zumpo
{

// The exercise code: which variant an exercise window runs.
namespace ExerciseCode
{
inline constexpr int None = 0;
inline constexpr int Drill1a = 1; // first person plural
inline constexpr int Drill1b = 2; // second person plural
inline constexpr int Drill1c = 3; // third person plural
inline constexpr int Drill1ac = 4; // a person drawn for each item
inline constexpr int Sentences = 5; // exercise 2 in the sentence window
// Exercise 4 in the gap-text window, and the code under which the menu's row "&3" opens the
// sentence window, where nothing then runs.
inline constexpr int GapText = 7;
} // namespace ExerciseCode

enum class Destination {
    Exercise1a, // drill window
    Exercise1b, // drill window
    Exercise1c, // drill window
    Exercise1ac, // drill window
    Exercise2, // sentence window
    Exercise3, // sentence window: the menu's row "&3"
    Exercise4, // gap-text window
};

// The exercise, and with it the window, that serves a destination.
enum class Exercise {
    PossessiveDrill, // exercise 1
    MissingWord, // exercise 2 (and the menu's row "&3")
    GapText, // exercise 4
};

Exercise exerciseOf(Destination destination);

int exerciseCode(Destination destination);

// The person a drill variant asks for throughout its run: 1 to 3, or 0 for 1a-c, which draws
// one for each item, and for every other destination.
int fixedPerson(Destination destination);

// "1", "2" or "4"; "1a", "1b", "1c", "1a-c", "2", "3" or "4": stable names, as the learner's
// record keeps them.
QStringView exerciseKey(Exercise exercise);
QStringView variantKey(Destination destination);

} // namespace zumpo
