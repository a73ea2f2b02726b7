#pragma once

// The judge of exercise 2. Before the check the answer box is tidied, as the learner then sees
// it: every run of spaces shrinks to one space, and an answer that opens the sentence (its
// opening is empty) loses its outer spaces and gets its capital, with a warning when the
// first letter was small. The tidied text is checked and, when wrong, diagnosed.

#include "core/judgement.h"
#include "exercises/missing_word/missing_word_material.h"

#include <QString>

namespace zumpo
{

struct SentenceJudgement : Judgement {
    // The box's two edits, in this order: the space runs shrunk, then the capital.
    QString collapsedAnswer;
    QString boxText;
    // The first letter of the opening word had to be made a capital.
    bool capitalWarning = false;
};

// answerBox: the answer box's text; opensSentence: the opening box is empty.
SentenceJudgement judgeSentenceAnswer(
    const MissingWordLists &lists, int index, const QString &answerBox, bool opensSentence);

} // namespace zumpo
