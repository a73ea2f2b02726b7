/*
 * Judges a gap's text by shrinking its space runs, normalizing the result and looking it up among
 * the accepted forms.
 */
#include "exercises/gap_text/gap_judge.h"

#include "exercises/gap_text/gap_diagnosis.h"
#include "exercises/gap_text/gap_text_material.h"

namespace zumpo
{

GapJudgement judgeGapAnswer(int gap, const QString &expected, const QString &gapText)
{
    GapJudgement judgement;
    judgement.spaceEdit = collapseSpaceRuns(gapText);
    // Comparison and diagnosis both use this normalized text, so they judge the same answer.
    judgement.answer = normalizedAnswer(applySpaceRunEdit(gapText, judgement.spaceEdit));
    const QStringList accepted = gapAcceptedForms(gap, expected);
    judgement.accepted = accepted.contains(judgement.answer);
    if (!judgement.accepted)
        judgement.diagnosis = diagnoseGapAnswer(gap, judgement.answer, accepted);
    return judgement;
}

} // namespace zumpo
