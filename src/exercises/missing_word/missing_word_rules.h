#pragma once

// The text rules of exercise 2, apart from the window: how the answer box is tidied before
// the check, which answers count, what Solution shows and how a completed sentence is logged.

#include "exercises/missing_word/missing_word_material.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace zumpo
{

// As long as text contains search, its first occurrence becomes one space. With two spaces
// as search every run of spaces shrinks to one. An empty search or a single space changes
// nothing (the replacement would never end).
QString collapsedSpaces(const QString &text, QStringView search);

struct CapitalizedText {
    QString text; // trimmed, first letter in its capital form
    bool wasSmall = false; // the first letter had to be changed
};

// The answer of a pronoun item opens the sentence: outer spaces go, the first letter is made
// a capital. Characters without a capital form stay as they are.
CapitalizedText capitalizedFirst(const QString &text);

// The answers an item accepts, exactly: either pronoun for the choice items, else the
// expected answer.
QStringList acceptedAnswers(const MissingWordLists &lists, int index);

// What Solution names for the item: its accepted answers, joined by "/".
QString solutionText(const MissingWordLists &lists, int index);

// The completed sentence for the log, without its line break: opening, a space, the
// trimmed answer, then the rest; a bare "." or "?" follows the answer without a space.
QString logLine(const QString &sentenceStart, const QString &answer, const QString &sentenceEnd);

// What the hint label shows for an item: a suffix item's word followed by "...", after two
// spaces; a pronoun item's (empty) word as it is.
QString hintText(int index, const QString &word);

// The sentence on the line with its gap, and the hint, as the answer box tells a screen
// reader: "Nekünk nincs gap. Hint: kert...". Empty when the line holds no sentence.
QString spokenSentence(const QString &opening, const QString &rest, const QString &hint);

} // namespace zumpo
