#pragma once

// The possessive forms with a plural possessor (our / your, of several of you / their) of a
// lexicon row. The expected form is built by rule, in five steps: lengthening of a final a or
// e, the suffix class of the row's code, the stem changes of a few nouns, the suffixes of the
// class, and composing stem and suffix (with whole special forms for "öcs"). A few items
// accept more than one form; those are listed in AcceptedAlternatives.
//
// Everything here is a pure function of the row and the person: it reads the constant
// lexicon, never a drill's working table.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <span>

namespace zumpo
{

// 1: our, 2: your (several of you), 3: their.
using Person = int;

// "1st person plural", "2nd person plural", "3rd person plural": the main menu's words.
QString personWords(Person person);

// A stem as a view of constant text, plus the lengthened vowel that replaces its last
// letter; building it allocates nothing.
struct Stem {
    QStringView kept;
    QChar lengthened; // null: nothing appended

    qsizetype size() const { return kept.size() + (lengthened.isNull() ? 0 : 1); }
    QString toString() const;
};

// A final "a" becomes "á", a final "e" becomes "é"; the last letter alone decides.
Stem lengthenFinalVowel(QStringView noun);

struct StemChange {
    QStringView noun;
    QStringView stem;
    std::array<bool, 3> persons; // persons 1, 2, 3
};

extern const std::array<StemChange, 22> StemChangeTable;

// The whole noun is looked up, so "terem" never matches "étterem".
Stem applyStemChange(QStringView noun, Person person, const Stem &stem);

// The suffixes of persons 1, 2, 3; a null view where the class selects none.
struct Suffixes {
    std::array<QStringView, 3> forPerson;
};

Suffixes selectSuffixes(int suffixClass);

// Stem and the person's suffix; the special forms of "öcs"; where the class gives no
// suffix, the first accepted form of the item.
QString composeAnswer(int row, Person person, const Stem &stem, const Suffixes &suffixes);

QString generateAnswer(int row, Person person);

// The same steps for any noun of a suffix class; row -1 for a noun outside the lexicon, which
// has neither special forms nor alternatives.
QString possessiveForm(QStringView noun, int suffixClass, Person person, int row = -1);

// Items that accept a set of forms instead of the generated one alone.
struct AcceptedForms {
    int row = 0;
    Person person = 0;
    int count = 0;
    std::array<QStringView, 2> forms;
};

extern const std::array<AcceptedForms, 11> AcceptedAlternatives;

// The forms the item accepts, in listed order; empty when only the expected answer counts.
std::span<const QStringView> acceptedFormsOf(int row, Person person);

// The forms that count for a row and person: the accepted alternatives in their order, or
// the expected answer alone.
QStringList acceptedForms(int row, Person person);

// answer as the drill's judge checks it (outer spaces removed, letters composed) is one of
// the item's accepted forms.
bool isAnswerAccepted(int row, Person person, QStringView answer);

// What the Solution button shows: every accepted form joined by "/", or the expected answer.
QString solutionText(int row, Person person);

inline constexpr int OcsRow = 185;

// The special forms of "öcs" as stem and ending (öcsé + nk, öcsé + tek, öccs + ük), and the
// ending that its unchanged stem would take by its vowels, as "gyümölcs" does (öcsünk).
struct SpecialForm {
    QStringView stem;
    QStringView ending;
    QStringView regularEnding;
};
extern const std::array<SpecialForm, 3> OcsForms; // persons 1, 2, 3

} // namespace zumpo
