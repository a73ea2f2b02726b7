/*
 * Works out which spelling and grammar rules a possessive form involves, by comparing the finished
 * form with its noun. The form is split into stem and suffix, and the suffix's vowels and the
 * person then decide which keys are added. The row overload feeds the accepted forms of a lexicon
 * item into the same checks.
 */
#include "exercises/possessive_drill/possessive_rules.h"

#include "core/spelling_rules.h"
#include "exercises/possessive_drill/noun_table.h"
#include "exercises/possessive_drill/possessive_diagnosis.h"

using namespace Qt::Literals::StringLiterals;

namespace zumpo
{

namespace
{

enum class Harmony { None, Back, Front };

// The first vowel other than i or í decides, so "jaitok" is back, while "ink" has no harmony of
// its own.
Harmony harmonyOf(QStringView suffix)
{
    for (const QChar c : suffix) {
        if (QStringView(u"aáoóuú").contains(c))
            return Harmony::Back;
        if (QStringView(u"eéöőüű").contains(c))
            return Harmony::Front;
    }
    return Harmony::None;
}

bool beginsWithVowel(QStringView suffix)
{
    return !suffix.isEmpty() && QStringView(u"aáeéiíoóöőuúüű").contains(suffix.front());
}

qsizetype commonPrefixLength(QStringView a, QStringView b)
{
    qsizetype n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n])
        ++n;
    return n;
}

// What follows the stem in form: after the lengthened noun, or after the changed stem, or
// else after what form shares with the noun.
QStringView suffixOf(QStringView form, QStringView noun, Person person)
{
    // The order of the tries matters only for where the cut falls: "termünk" does not begin with
    // "terem", so the changed stem "term" leaves "ünk". For "öccsük" neither stem fits, and the
    // shared "öc" leaves "csük", which still shows a front vowel.
    const Stem dictionary = lengthenFinalVowel(noun);
    const QString dictionaryText = dictionary.toString();
    if (form.startsWith(dictionaryText))
        return form.sliced(dictionaryText.size());
    const QString changed = applyStemChange(noun, person, dictionary).toString();
    if (form.startsWith(changed))
        return form.sliced(changed.size());
    return form.sliced(commonPrefixLength(form, noun));
}

} // namespace

QStringList possessiveRuleKeys(
    QStringView noun, Person person, Owners owners, const QStringList &forms)
{
    QStringList keys;
    if (noun.isEmpty() || forms.isEmpty() || person < 1 || person > 3)
        return keys;
    const QString &form = forms.constFirst();
    const Stem dictionary = lengthenFinalVowel(noun);
    // Only the first form is tested, against the lengthened noun. "Anyjuk" does not begin with
    // "anyá", so it counts as a stem change and the lengthening key is left out.
    const bool keepsStem = form.startsWith(dictionary.toString());
    if (!keepsStem)
        keys << PossessiveKind::StemChange.key.toString();
    if (keepsStem && !dictionary.lengthened.isNull())
        keys << PossessiveKind::Lengthening.key.toString();
    // The key is given whether or not the form has a j, since leaving it out is a choice too.
    if (person == 3)
        keys << PossessiveKind::ThirdPersonJ.key.toString();
    const QStringView suffix = suffixOf(form, noun, person);
    const Harmony harmony = harmonyOf(suffix);
    bool oneHarmony = harmony != Harmony::None;
    // Every accepted form must agree: "fotelunk" and "fotelünk" differ, so the harmony key is
    // dropped, while "viráguk" and "virágjuk" keep it.
    for (const QString &other : forms)
        oneHarmony = oneHarmony && harmonyOf(suffixOf(other, noun, person)) == harmony;
    if (oneHarmony)
        keys << PossessiveKind::VowelHarmony.key.toString();
    // -etek or -ötök, -tek or -tök: the front ending of "your (plural)" follows the rounding of
    // the last vowel.
    if (owners == Owners::Several && person == 2 && harmony == Harmony::Front)
        keys << PossessiveKind::Rounding.key.toString();
    // "Etek" qualifies and "tek" does not.
    if (owners == Owners::Several && person == 2 && beginsWithVowel(suffix))
        keys << PossessiveKind::LinkingVowel.key.toString();
    if (owners == Owners::Several)
        keys << PossessiveKind::OtherPerson.key.toString();
    return keys;
}

QStringList possessiveRuleKeys(int row, Person person)
{
    if (row < 0 || row >= NounRowCount)
        return {};
    // acceptedForms() yields forms for several owners, so the owner count is fixed here.
    return possessiveRuleKeys(nounTableRows()[std::size_t(row)].nounView(), person, Owners::Several,
        acceptedForms(row, person));
}

QStringList possessiveKindOrder()
{
    // The order of the possessive diagnosis's rules.
    QStringList order;
    for (const FindingKind kind : PossessiveKindOrder)
        order << kind.key.toString();
    return order;
}

} // namespace zumpo
