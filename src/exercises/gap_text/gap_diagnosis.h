#pragma once

// Which mistakes a wrong gap answer makes. Each gap's hand-written parts (its noun, owner,
// case ending and article) make it a question of the possessive rules: a possessive gap is
// diagnosed as the drill is, its case ending and the words before it included, and a gap
// without an owner by the rules that do not need one (the lengthening before the case ending,
// its vowel harmony, and the spelling rules). The kinds are named in the order of
// PossessiveKindOrder.

#include "core/judgement.h"

#include <QString>
#include <QStringList>

namespace zumpo
{

// answer: the gap's text as the judge checked it (trimmed, composed) and found none of the
// accepted forms.
Diagnosis diagnoseGapAnswer(int gap, const QString &answer, const QStringList &accepted);

} // namespace zumpo
