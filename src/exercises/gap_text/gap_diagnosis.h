#pragma once

// Which spelling mistake a wrong gap answer is: accents only, or capital letters only,
// against the forms the gap accepts (with a capital where the gap opens a sentence).

#include "core/judgement.h"

#include <QString>
#include <QStringList>

namespace zumpo
{

// answer: the gap's text as the judge checked it (trimmed, composed) and found none of the
// accepted forms.
Diagnosis diagnoseGapAnswer(const QString &answer, const QStringList &accepted);

} // namespace zumpo
