#pragma once

// Which rule of the possessive forms a wrong answer missed; shared by the drill and by the
// suffix items of exercise 2. Each rule builds, from the generator's own steps and tables for
// the item (lengthening, stem changes, the suffixes of the class, the accepted alternatives),
// the forms that undo its one step, and names the answer that equals one of them. The rules
// are tried in the order of PossessiveRules, which is the order in which mistakes are named:
// an answer that fits two ("pohárunk": the stem change and the accents) is named by the
// first. The spelling rules of every exercise come last.
//
// The vowel harmony named is the suffix class's, not a count of the noun's vowels.

#include "core/judgement.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

namespace zumpo
{

namespace PossessiveKind
{
inline constexpr FindingKind StemChange{u"stem-change"}; // the dictionary stem where it changes
inline constexpr FindingKind Lengthening{u"lengthening"}; // a final a or e kept before the suffix
inline constexpr FindingKind ThirdPersonJ{u"j"}; // -uk for -juk and the reverse
inline constexpr FindingKind VowelHarmony{u"harmony"}; // a suffix of the other harmony
inline constexpr FindingKind LinkingVowel{u"linking-vowel"}; // -otok for -atok, -etek for -ötök
inline constexpr FindingKind OtherPerson{u"other-person"}; // the right form of another person
} // namespace PossessiveKind

// One item: a noun of a suffix class, the person asked for and the forms that count for
// each person (the asked person's forms are the accepted ones, the others' name the person).
struct PossessiveItem {
    QStringView noun;
    int suffixClass = 0;
    Person person = 1;
    std::array<QStringList, 3> forms;
};

// The item of a lexicon row: the forms are the generator's, alternatives included.
PossessiveItem drillItem(int row, Person person);

// answer as the judge checked it (trimmed, composed) and found it wrong; an accepted form
// has no mistake to name.
Diagnosis diagnosePossessive(const PossessiveItem &item, const QString &answer);

// "1st person plural (our)", "2nd person plural (your, of several of you)", "3rd person
// plural (their)": the main menu's words and their plain English.
QString personName(Person person);

} // namespace zumpo
