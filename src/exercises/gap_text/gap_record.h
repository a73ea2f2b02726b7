#pragma once

// What the learner's record keeps of a gap of exercise 4: the gap's answer with its number
// counted from 1, and the grammar rules of the possessive it holds, read from its
// hand-written parts. A gap without an owner holds no possessive and uses none.

#include "core/learner_record.h"

#include <QStringList>

namespace zumpo
{

// "a házukhoz" (number 17).
RecordItem gapRecordItem(int gap);

QStringList gapRuleKeys(int gap);

// The kinds the diagnosis of a gap can name, in its order.
QStringList gapKindOrder();

} // namespace zumpo
