#pragma once

// The other forms of a lexicon noun that a learner mixes up with the drill's answer: one
// owner's forms (házam, házad, háza), the noun's plural (házak), and several things of
// several owners (házaink, házaitok, házaik). They are built by the generator's own steps:
// the lengthening of a final a or e, the stem changes of StemChangeTable, and suffix tables
// keyed by the same suffix class as selectSuffixes. A few rows that the class tables do not
// cover are listed whole in RowFormsTable, each with its reason.
//
// These forms are material for naming a mistake; none of them is ever accepted as an answer.

#include "exercises/possessive_drill/possessive_generator.h"

#include <QStringList>
#include <QStringView>
#include <array>

namespace zumpo
{

// The suffix of one slot, and a second one where the class takes both ("virága", "virágja").
// A null first: the class gives nothing for the slot.
struct SuffixPair {
    QStringView first = {};
    QStringView second = {};
};

// The suffixes of persons 1, 2, 3.
struct PersonSuffixes {
    std::array<SuffixPair, 3> forPerson;
};

// One owner: -om/-od/-a, -em/-ed/-je, -m/-d/-ja ...
PersonSuffixes selectSingularPossessorSuffixes(int suffixClass);

// The plural sign: -ok, -ak, -ek, -ök, or -k after a vowel.
SuffixPair selectPluralSuffix(int suffixClass);

// Several things of several owners: -aink/-aitok/-aik, -jeink/-jeitek/-jeik, -ink/-itok/-ik ...
// After a final i a "ja" or "je" comes first (biciklijeink); that is the noun's, not the class's.
PersonSuffixes selectPossessedPluralSuffixes(int suffixClass);

// The three tables: one owner, the plural, several things of several owners.
enum class FormSet { SingularPossessor, NounPlural, PossessedPlural };

// The forms of one slot of one row, listed whole instead of built from its class.
struct RowForms {
    int row = 0;
    FormSet set = FormSet::SingularPossessor;
    Person person = 0; // 0 for the noun's plural
    int count = 0;
    std::array<QStringView, 2> forms;
};

extern const std::array<RowForms, 31> RowFormsTable;

// 1: my, 2: your (one of you), 3: his / her. Every right form, the usual one first.
QStringList singularPossessorForms(int row, Person person);
QStringList singularPossessorForms(QStringView noun, int suffixClass, Person person);

// The noun's plural without possessor: házak, kertek, autók.
QStringList nounPluralForms(int row);
QStringList nounPluralForms(QStringView noun, int suffixClass);

// Several things of several owners, person 1 to 3: házaink, házaitok, házaik.
QStringList possessedPluralForms(int row, Person person);
QStringList possessedPluralForms(QStringView noun, int suffixClass, Person person);

} // namespace zumpo
