#pragma once

// The spelling rules that every exercise's diagnosis ends with: a wrong letter inside the
// word, a space inside the word, the accent marks, and capital and small letters. They are
// what is left once the grammar has built a form: the answer is that form but for these.

#include "core/judgement.h"

#include <QChar>
#include <QList>
#include <QStringView>

namespace zumpo
{

namespace SpellingKind
{
// One letter of the word wrong, missing, too many, or two neighbours swapped (kret for kert).
inline constexpr FindingKind Letter{u"letter"};
// A space inside the word (ház unk).
inline constexpr FindingKind Space{u"space"};
inline constexpr FindingKind Accents{u"accents"};
inline constexpr FindingKind CapitalLetters{u"capitals"};
} // namespace SpellingKind

// The letter without its accent mark: á, ö, ő ... give a, o, o (capitals keep their case).
// Only the accent letters of Hungarian are mapped; any other character is its own base.
QChar accentBase(QChar letter);

// Where in a form a letter may be wrong: [start, end), the word itself (a noun, a pronoun),
// not its ending.
struct LetterRegion {
    qsizetype start = 0;
    qsizetype end = 0;
};

enum class LetterEdit { None, Wrong, Missing, Extra, Swapped };

// How an answer is a form but for its spelling.
struct SpellingMatch {
    bool matches = false;
    LetterEdit letter = LetterEdit::None;
    // The letter edit in the answer: the wrong, extra or first swapped letter, or the place of
    // the missing one.
    qsizetype letterAt = -1;
    QList<qsizetype> spaces; // answer positions of spaces the form has not
    QList<qsizetype> accents; // answer positions of letters that differ by their accent mark
    QList<qsizetype> capitals; // ... that differ by capital and small letter
    // The form's letter and the answer's at the first accent and the first capital.
    QChar accentRight, accentTyped, capitalRight, capitalTyped;
    // For every place 0..answer.size() between the answer's letters, the place in the form it
    // stands for.
    QList<qsizetype> formPlace;

    // The weight of these mistakes beside a grammar's: the letter and the spaces one each, the
    // accents and capitals one for every letter.
    int weight() const
    {
        return (letter != LetterEdit::None ? 1 : 0) + (spaces.isEmpty() ? 0 : 1)
            + int(accents.size() + capitals.size());
    }

    // The spelling mistakes found, as a diagnosis's kinds: the letter, the space, the accents and
    // the capitals, in that order from firstKind on.
    MistakeSet kinds(int firstKind) const
    {
        MistakeSet found = 0;
        if (letter != LetterEdit::None)
            found |= MistakeSet(1) << firstKind;
        if (!spaces.isEmpty())
            found |= MistakeSet(1) << (firstKind + 1);
        if (!accents.isEmpty())
            found |= MistakeSet(1) << (firstKind + 2);
        if (!capitals.isEmpty())
            found |= MistakeSet(1) << (firstKind + 3);
        return found;
    }

    bool exact() const
    {
        return letter == LetterEdit::None && spaces.isEmpty() && accents.isEmpty()
            && capitals.isEmpty();
    }
};

// Whether answer is form with nothing but: at most one letter edit inside region (none when
// the region is empty), spaces inside its words, other accent marks, other capital letters
// (except a capital first letter when firstLetterFree: it is right there too).
SpellingMatch matchSpelling(
    QStringView answer, QStringView form, LetterRegion region, bool firstLetterFree = false);

// The letters of text, spaces not counted: the length matchSpelling() compares first.
qsizetype letterCount(QStringView text);

// The texts of the spelling rules.
QString accentsText(const SpellingMatch &match); // Check the accents: "á", not "a".
QString capitalLettersText(const SpellingMatch &match); // Check the capital letters: ...
QString spaceText(const SpellingMatch &match); // Write it as one word, without the space.
QString letterText(const SpellingMatch &match, QStringView word); // Check the spelling of ...

} // namespace zumpo
