#include "exercises/possessive_drill/drill_judge.h"

#include "core/answer_text.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_diagnosis.h"

namespace zumpo
{

Judgement judgeDrillAnswer(int row, Person person, const QString &typed)
{
    Judgement judgement;
    judgement.answer = normalizedAnswer(typed);
    judgement.accepted = isAnswerAccepted(row, person, judgement.answer);
    if (!judgement.accepted && row >= 0 && row < NounRowCount && person >= 1 && person <= 3)
        judgement.diagnosis = diagnosePossessive(drillQuestion(row, person), judgement.answer);
    return judgement;
}

} // namespace zumpo
