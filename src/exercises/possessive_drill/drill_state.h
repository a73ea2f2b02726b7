#pragma once

#include "exercises/possessive_drill/noun_table.h"

#include <QString>

namespace zumpo
{

// The values of the drill that outlive its window: created with the first opening, kept until
// the program ends. DrillRun keeps the rules over them; each load() resets only correctCount,
// itemRow and drillTitle.
struct DrillState {
    int itemRow = 0;
    int person = 1;
    QString expectedAnswer;
    // What Solution shows for the item: every accepted form, or the expected answer.
    QString solution;
    QString learnerAnswer;
    int correctCount = 0;
    // 48 (core set) or 219 (extended set); 0 outside a run.
    int itemTotal = 0;
    // Set by a rejected answer, cleared by the next accepted one (Start and resets keep it).
    bool wrongFlag = false;
    // The extended set: set by Plus, cleared by a reset.
    bool plusMode = false;
    QString drillTitle;
    // The working table: all rows at Start, mastered rows emptied during the run.
    NounTable nounTable;
};

} // namespace zumpo
