#pragma once

// Which known mistake a wrong answer of exercise 2 is. A suffix item is the drill's question
// in a sentence: the opening pronoun gives the person (Nekünk 1, Nektek 2, Nekik and Önöknek
// 3) and the possessive rules name the mistake. A pronoun item answered with another person's
// pronoun is told to agree with the possessive word of the sentence; then come the spelling
// rules.

#include "core/judgement.h"

#include <QString>
#include <QStringList>

namespace zumpo
{

namespace SentenceKind
{
// A pronoun that does not agree with the possessive in the sentence.
inline constexpr FindingKind PronounAgreement{u"pronoun-agreement"};
} // namespace SentenceKind

// The person a suffix item asks for, from its opening pronoun; 0 for a pronoun item.
int personOfSuffixItem(int index);

// answer as the judge checked it (trimmed, composed, a pronoun with its capital) and found
// none of the item's accepted answers.
Diagnosis diagnoseSentenceAnswer(int index, const QString &answer, const QStringList &accepted);

} // namespace zumpo
