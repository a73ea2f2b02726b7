#pragma once

// Where a choice of the main menu or of an exercise window's "Go to exercise:" grid leads,
// and the exercise code each destination gives the windows.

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

constexpr bool isDrill(int code)
{
    return code >= Drill1a && code <= Drill1ac;
}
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

int exerciseCode(Destination destination);

} // namespace zumpo
