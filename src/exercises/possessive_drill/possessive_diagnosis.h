#pragma once

// Which single rule of the possessive forms a wrong answer missed. The candidates are built
// from the generator's own steps and tables for the item (lengthening, stem changes, the
// suffixes of the class, the accepted alternatives), each with one rule undone; an answer
// that equals one of them is named by that rule. The rules are tried in a fixed order, so an
// answer that fits two ("pohárunk": the stem change and the accents) is named by the first:
// stem change, lengthening, j, vowel harmony, linking vowel, person, accents, capital letters.
//
// The vowel harmony named is the suffix class's, not a count of the noun's vowels.

#include "core/answer_diagnosis.h"
#include "exercises/possessive_drill/possessive_generator.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>

namespace zumpo
{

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

// The forms that count for a row and person: the accepted alternatives, or the expected answer.
QStringList acceptedForms(int row, Person person);

// typed as the learner left it; it is trimmed and composed as the acceptance does.
std::optional<AnswerDiagnosis> diagnosePossessive(const PossessiveItem &item, const QString &typed);

// The drill's item: row 0..218 of the lexicon, person 1..3.
std::optional<AnswerDiagnosis> diagnoseDrillAnswer(int row, Person person, const QString &typed);

// "1st person plural (our)", "2nd person plural (your, of several of you)", "3rd person
// plural (their)": the main menu's words and their plain English.
QString personName(Person person);

} // namespace zumpo
