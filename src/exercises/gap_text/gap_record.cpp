#include "exercises/gap_text/gap_record.h"

#include "core/spelling_rules.h"
#include "exercises/gap_text/gap_text_material.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_forms.h"
#include "exercises/possessive_drill/possessive_rules.h"

namespace zumpo
{

namespace
{

// The possessive word of the gap before its case ending: házuk of "a házukhoz".
QStringList possessiveForms(const GapParts &parts)
{
    const int row = lexiconRowOf(parts.base);
    const Person person = parts.possessorPerson;
    if (parts.possessorNumber == GrammaticalNumber::Singular)
        return row >= 0 ? singularPossessorForms(row, person)
                        : singularPossessorForms(parts.base, parts.suffixClass, person);
    return {row >= 0 ? generateAnswer(row, person)
                     : possessiveForm(parts.base, parts.suffixClass, person)};
}

} // namespace

RecordItem gapRecordItem(int gap)
{
    if (gap < 0 || gap >= GapCount)
        return {};
    return RecordItem{gapAnswer(gap), gap + 1, 0};
}

QStringList gapRuleKeys(int gap)
{
    if (gap < 0 || gap >= GapCount)
        return {};
    const GapParts &parts = gapParts(gap);
    // Several things owned are a form of their own, which no gap holds.
    if (parts.possessorPerson == 0 || parts.nounNumber == GrammaticalNumber::Plural)
        return {};
    const Owners owners
        = parts.possessorNumber == GrammaticalNumber::Singular ? Owners::One : Owners::Several;
    return possessiveRuleKeys(parts.base, parts.possessorPerson, owners, possessiveForms(parts));
}

QStringList gapKindOrder()
{
    // A gap is diagnosed by the possessive rules, those that need no owner included.
    return possessiveKindOrder();
}

} // namespace zumpo
