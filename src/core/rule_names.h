#pragma once

// The words a learner reads for a grammar rule or a kind of mistake, by the key the diagnosis
// and the learner's record know it by: "vowel harmony" for "harmony". The rules the forms use
// and the mistakes that miss them share their keys, so one name serves both.

#include <QString>
#include <QStringView>

namespace zumpo
{

// Small letters, to stand inside a sentence; a key without words of its own reads as the key
// with spaces for its hyphens.
QString ruleName(QStringView key);

// The key has words of its own.
bool hasRuleName(QStringView key);

} // namespace zumpo
