#pragma once

// Which spelling mistake a wrong gap answer is: accents only, or capital letters only,
// against the forms the gap accepts (with a capital where the gap opens a sentence).

#include "core/answer_diagnosis.h"

#include <QString>
#include <optional>

namespace zumpo
{

// expected: the gap's expected answer as the window holds it; typed: the gap's text.
std::optional<AnswerDiagnosis> diagnoseGapAnswer(
    int gap, const QString &expected, const QString &typed);

} // namespace zumpo
