#pragma once

// The grammar rules a possessive form uses, named by the keys of the possessive diagnosis's
// kinds: the mistake that misses a rule and the rule itself share a key, so that the learner's
// record counts a right answer for the rules its form needed and a wrong one for the rule it
// missed. Read from the form itself, against the noun:
//
//   stem-change    the form does not begin with the noun's stem (pohár -> poharunk)
//   lengthening    a final a or e becomes á or é before the suffix (iskola -> iskolánk)
//   j              the 3rd person's choice between a suffix with j and one without
//   harmony        the suffix has a vowel of one harmony, and every accepted form agrees
//   rounding       several owners, 2nd person, a front suffix: -etek or -ötök, -tek or -tök
//   linking-vowel  several owners, 2nd person, a suffix that begins with a vowel (-atok)
//   other-person   several owners: the suffix of the person asked for
//
// Used by the drill, by exercise 2's suffix items and by exercise 4's possessive gaps.

#include "exercises/possessive_drill/possessive_explanation.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QStringList>
#include <QStringView>

namespace zumpo
{

// forms: the forms the item accepts, the expected one first.
QStringList possessiveRuleKeys(
    QStringView noun, Person person, Owners owners, const QStringList &forms);

// The drill's item of a lexicon row: several owners, the row's accepted forms.
QStringList possessiveRuleKeys(int row, Person person);

// The kinds a possessive item's diagnosis can name, in the order in which it names them,
// the spelling kinds last; the summary of a run breaks its ties by this order.
QStringList possessiveKindOrder();

} // namespace zumpo
