#pragma once

// What the learner's record keeps of an item of exercise 2, from the material itself (the
// window's working lists are emptied as items are answered): the sentence as it stands on the
// line, its gap written "___" after the word it starts from, with the item's number counted
// from 1; and the grammar rules its answer uses. A suffix item uses the possessive rules of
// its answer (the person comes from the opening pronoun); a pronoun item the agreement of the
// pronoun with the possessive suffix of the sentence.

#include "core/learner_record.h"

#include <QStringList>

namespace zumpo
{

// "Nekünk nincs kert___." (number 1), "___ is van kutyátok?" (number 9).
RecordItem sentenceRecordItem(int index);

QStringList sentenceRuleKeys(int index);

// The kinds the diagnosis of exercise 2 can name, in its order: the possessive kinds of the
// suffix items, the pronoun's, then the spelling kinds.
QStringList sentenceKindOrder();

} // namespace zumpo
