#include "exercises/gap_text/gap_diagnosis.h"

#include "exercises/gap_text/gap_text_material.h"

namespace zumpo
{

std::optional<AnswerDiagnosis> diagnoseGapAnswer(
    int gap, const QString &expected, const QString &typed)
{
    const QString answer = diagnosedAnswer(typed);
    if (answer.isEmpty() || expected.isEmpty() || gapAnswerAccepted(gap, answer, expected))
        return std::nullopt;
    QStringList forms{expected.normalized(QString::NormalizationForm_C)};
    // The gap accepts this form too; the solution shows it.
    if (opensSentence(gap))
        forms.append(gapSolution(gap, expected).normalized(QString::NormalizationForm_C));
    return diagnoseSpelling(answer, forms);
}

} // namespace zumpo
