#pragma once

// Which single known mistake a wrong answer of exercise 2 is. A suffix item is the drill's
// question in a sentence: the opening pronoun gives the person (Nekünk 1, Nektek 2, Nekik and
// Önöknek 3) and the possessive rules name the mistake. A pronoun item answered with another
// person's pronoun is told to agree with the possessive word of the sentence.

#include "core/answer_diagnosis.h"

#include <QString>
#include <optional>

namespace zumpo
{

// The person a suffix item asks for, from its opening pronoun; 0 for a pronoun item.
int personOfSuffixItem(int index);

// typed as the answer box holds it when the answer is checked; a pronoun's first letter is
// made a capital first, as the check does, so a small first letter is never diagnosed.
std::optional<AnswerDiagnosis> diagnoseSentenceAnswer(int index, const QString &typed);

} // namespace zumpo
