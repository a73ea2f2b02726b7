#pragma once

// Which known mistakes a wrong answer of exercise 2 makes. A suffix item is the drill's
// question in a sentence: the opening pronoun gives the person (Nekünk 1, Nektek 2, Nekik and
// Önöknek 3) and the possessive rules name the mistakes. A pronoun item is answered with a
// personal pronoun: the diagnosis looks for the pronoun the answer is (the plain form where
// the "to whom" form belongs, one person's, another person's), spelling mistakes allowed on
// top, and names the fewest mistakes that make it, in the order of PronounKindOrder.

#include "core/judgement.h"

#include <QString>
#include <QStringList>

#include <array>

namespace zumpo
{

namespace SentenceKind
{
// The plain pronoun (Mi, Ti, Ők) where the sentence needs the "to whom" one.
inline constexpr FindingKind PronounCase{u"pronoun-case"};
// One person's pronoun (Nekem, Neki, Önnek) where the owners are several.
inline constexpr FindingKind PronounNumber{u"pronoun-number"};
// A pronoun that does not agree with the possessive in the sentence.
inline constexpr FindingKind PronounAgreement{u"pronoun-agreement"};
} // namespace SentenceKind

// The kinds of a pronoun item's diagnosis, the spelling rules last, in the order in which
// they are named. Suffix items name the possessive kinds (PossessiveKindOrder).
extern const std::array<FindingKind, 7> PronounKindOrder;

// The person a suffix item asks for, from its opening pronoun; 0 for a pronoun item.
int personOfSuffixItem(int index);

// answer as the judge checked it (trimmed, composed, a pronoun with its capital) and found
// none of the item's accepted answers.
Diagnosis diagnoseSentenceAnswer(int index, const QString &answer, const QStringList &accepted);

} // namespace zumpo
