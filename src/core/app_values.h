#pragma once

// Values every window reads: the exercise code, the about-window flag and the message texts.
// One instance for the whole run; tests call resetAppValues() to start from fresh values.

#include <QString>

namespace zumpo
{

struct AppValues {
    // 0 nothing chosen yet; 1..4 the variants 1a, 1b, 1c, 1a-c of the drill; 5 exercise 2 in the
    // sentence window; 7 exercise 4, and the code under which the menu's row "&3" opens the
    // sentence window.
    int currentExercise = 0;
    // 0 until the about window first closes; picks splash or about mode.
    int aboutShownOnce = 0;
    QString msgTitle;
    QString msgWrong;
};

AppValues &app();
void resetAppValues();

// Carriage return and line feed, as the message texts use them.
inline const QString CrLf = QStringLiteral("\r\n");

// Sets msgWrong and the base of msgTitle, replacing whatever they held.
void initMessageTexts();

// What the main menu's Load appends to msgTitle.
inline const QString LessonSuffix = QStringLiteral(" --- 11. lecke");

} // namespace zumpo
