#pragma once

// How a learner's answer is compared with an expected one: leading and trailing spaces do
// not count, a letter composed of a base and a combining accent is the same letter as the
// precomposed one, and otherwise case, accents and inner spaces count exactly.

#include <QString>

namespace zumpo
{

// Removes leading and trailing spaces (only U+0020, as the answer boxes treat them).
QString trimSpaces(const QString &text);

// The answer as every check compares it: outer spaces removed, letters composed (NFC). The
// expected forms are written composed, so a checked answer equals one of them or is wrong.
QString normalizedAnswer(const QString &typed);

// Every run of spaces inside a text shrunk to one space, described as one replacement of the
// stretch from the first run to the end of the last run, so that a box can apply it as a
// single edit. length 0: no run, nothing to replace.
struct SpaceRunEdit {
    qsizetype start = 0;
    qsizetype length = 0;
    QString replacement;
};
SpaceRunEdit collapseSpaceRuns(const QString &text);

// The text with the edit applied.
QString applySpaceRunEdit(const QString &text, const SpaceRunEdit &edit);

} // namespace zumpo
