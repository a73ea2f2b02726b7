#pragma once

// The judge of exercise 4: the runs of spaces inside the gap's text shrink to one (the gap
// then shows them so), and the text is checked against the gap's answer and, when wrong,
// diagnosed.

#include "core/answer_text.h"
#include "core/judgement.h"

#include <QString>

namespace zumpo
{

struct GapJudgement : Judgement {
    // The runs of spaces shrunk to one, as the gap is to show them.
    SpaceRunEdit spaceEdit;
};

// expected: the gap's answer as the window holds it; gapText: what the gap holds.
GapJudgement judgeGapAnswer(int gap, const QString &expected, const QString &gapText);

} // namespace zumpo
