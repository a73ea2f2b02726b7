#pragma once

#include <QStringList>

namespace zumpo
{

// The values of the gap-text window that outlive its controls: created with the first
// opening, kept until the program ends; a reopened window's Load changes none of them.
struct GapTextState {
    // The gap the learner works in: the one Next checks and Solution explains.
    int currentGap = 0;
    // Gaps accepted since Start; once a reopened window accepts a gap, those solved on its
    // screen.
    int solvedCount = 0;
    // A key was pressed in a gap since the last check.
    bool answerTyped = false;
    // A gap was clicked or received focus after the last key pressed in a gap.
    bool gapEntered = false;
    // Filled by Start; empty until the first Start of the run.
    QStringList baseWords;
    QStringList gapAnswers;
    // What each gap is compared with: the answers of the last Start.
    QStringList expectedAnswers;
};

} // namespace zumpo
