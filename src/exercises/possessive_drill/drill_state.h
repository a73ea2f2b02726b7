#pragma once

#include "exercises/possessive_drill/noun_table.h"

#include <QString>

namespace zumpo
{

// The values of the drill window that outlive its controls: created with the first opening,
// kept until the program ends. Each Load resets only CorrectCount, ItemRow and DrillTitle.
struct DrillState {
    int ItemRow = 0;
    int Person = 1;
    QString ExpectedAnswer;
    // What Solution shows for the item: every accepted form, or the expected answer.
    QString Solution;
    QString LearnerAnswer;
    int CorrectCount = 0;
    // 48 (core set) or 219 (extended set); 0 outside a run.
    int ItemTotal = 0;
    int WrongFlag = 0;
    int PlusMode = 0;
    QString DrillTitle;
    // The working table: all rows at Start, mastered rows emptied during the run.
    NounTable nounTable;
};

} // namespace zumpo
