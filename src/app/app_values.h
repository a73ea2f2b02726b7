#pragma once

// Values every window reads: the exercise code, the about-window flag and the message texts.
// One instance for the whole run; tests call resetAppValues() to start from fresh values.

#include <QString>

namespace zumpo
{

struct AppValues {
    // 0 nothing chosen yet; 1..4 the variants 1a, 1b, 1c, 1a-c on d1; 5 exercise 2 on d4;
    // 7 exercise 4 on d5, and the code under which the menu's row "&3" opens d4.
    int CurrentExercise = 0;
    // 0 until the about window first closes; picks splash or about mode.
    int AboutShownOnce = 0;
    QString MsgTitle;
    QString MsgWrong;
};

AppValues &app();
void resetAppValues();

// Carriage return and line feed, as the message texts use them.
inline const QString CrLf = QStringLiteral("\r\n");

// Sets MsgWrong and the base of MsgTitle, replacing whatever they held.
void InitMessageTexts();

// What the main menu's Load appends to MsgTitle.
inline const QString LessonSuffix = QStringLiteral(" --- 11. lecke");

} // namespace zumpo
