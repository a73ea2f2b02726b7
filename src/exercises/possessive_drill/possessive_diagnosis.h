#pragma once

// Which rules of the possessive forms a wrong answer missed; shared by the drill, the suffix
// items of exercise 2 and the gaps of exercise 4. The diagnosis builds, from the item's parts
// as the generator and the form tables build them (the stem and its changed form, the
// lengthened final vowel, the linking vowel, the j, the ending's vowels, the person, how many
// owners and how many things, and in exercise 4 the words before and the case ending), every
// form that a few of the kinds below would make, and looks for the answer among them, spelling
// mistakes allowed on top. The fewest mistakes that build the answer are named, in the order
// of PossessiveKindOrder; where two kinds build the same wrong form, the earlier one wins.
//
// The vowel harmony named is the one of the suffix class (or of the case ending), not a count
// of the noun's vowels.

#include "core/judgement.h"
#include "exercises/possessive_drill/possessive_explanation.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace zumpo
{

namespace PossessiveKind
{
// The dictionary stem where it changes (pohárunk for poharunk, öcsünk for öcsénk).
inline constexpr FindingKind StemChange{u"stem-change"};
// A final a or e kept before an ending (iskolank, a Dunara).
inline constexpr FindingKind Lengthening{u"lengthening"};
// -uk for -juk and the reverse (kertük, házjuk); -a for -ja with one owner.
inline constexpr FindingKind ThirdPersonJ{u"j"};
// An ending of the other vowel harmony (házünk, kertunk, a házukhöz).
inline constexpr FindingKind VowelHarmony{u"harmony"};
// -etek for -ötök and the reverse, -tek for -tök (vendégötök, sofőretek, cipőtek).
inline constexpr FindingKind Rounding{u"rounding"};
// -otok for -atok and the reverse (házotok).
inline constexpr FindingKind LinkingVowel{u"linking-vowel"};
// No linking vowel after a consonant (háztok).
inline constexpr FindingKind LinkingVowelMissing{u"linking-vowel-missing"};
// A linking vowel after a final vowel (autóunk, autóotok).
inline constexpr FindingKind LinkingVowelExtra{u"linking-vowel-extra"};
// Another person's ending (házatok for házunk).
inline constexpr FindingKind OtherPerson{u"other-person"};
// One owner's form where several are asked (háza, házam for házuk), or the reverse.
inline constexpr FindingKind OwnerNumber{u"owner-number"};
// Several things possessed (házaink for házunk).
inline constexpr FindingKind SeveralThings{u"several-things"};
// The noun's plural, without owner (házak).
inline constexpr FindingKind NounPlural{u"noun-plural"};
// The noun without a possessive ending (ház).
inline constexpr FindingKind BareNoun{u"bare-noun"};
} // namespace PossessiveKind

// Every kind this diagnosis names, the spelling rules last, in the order in which they are
// named.
extern const std::array<FindingKind, 17> PossessiveKindOrder;

// A lexicon row of the drill and the person asked for.
PossessiveQuestion drillQuestion(int row, Person person);

// answer as the judge checked it (trimmed, composed) and found wrong.
Diagnosis diagnosePossessive(const PossessiveQuestion &question, const QString &answer);

// "our", "your (plural)", "their"; with one owner "my", "your", "his or her".
QString ownerWords(Person person, Owners owners = Owners::Several);

} // namespace zumpo
