#pragma once

// How a learner's answer is compared with an expected one: leading and trailing spaces do
// not count, a letter composed of a base and a combining accent is the same letter as the
// precomposed one, and otherwise case, accents and inner spaces count exactly.

#include <QString>

namespace zumpo
{

// Removes leading and trailing spaces (only U+0020, as the answer boxes treat them).
QString TrimSpaces(const QString &text);

// True when the trimmed, NFC-normalised learner answer equals the NFC-normalised expected one.
bool AnswersMatch(const QString &learnerAnswer, const QString &expected);

} // namespace zumpo
