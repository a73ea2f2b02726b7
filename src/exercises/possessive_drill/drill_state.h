#pragma once

#include "exercises/possessive_drill/noun_table.h"

#include <QString>

namespace zumpo
{

// The values of the drill that outlive its window: created with the first opening, kept until
// the program ends. DrillRun keeps the rules over them; each load() resets only correctCount
// and itemRow.
struct DrillState {
    int itemRow = 0;
    int person = 1;
    QString expectedAnswer;
    // The row whose expected answer was generated last; -1 before the first draw. Solution
    // names that item's answer, also once a reset has set itemRow back to 0.
    int expectedRow = -1;
    QString learnerAnswer;
    int correctCount = 0;
    // 48 (core set) or 219 (extended set); 0 outside a run.
    int itemTotal = 0;
    // Set by a rejected answer, cleared by the next accepted one (Start and resets keep it).
    bool wrongFlag = false;
    // The extended set: set by Plus, cleared by a reset.
    bool plusMode = false;
    // The working table: all rows at Start, mastered rows emptied during the run.
    NounTable nounTable;
};

} // namespace zumpo
