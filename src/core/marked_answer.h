#pragma once

// How a wrong-answer box shows the letters its diagnosis marks. The box's informative text is
// rich text: the marked letters are underlined and bold, so that colour alone never carries
// them, and a missing letter is an underlined blank between its neighbours. A screen reader
// gets that text as plain text, without the marks, so the words after the answer say where
// they are: "In kertunk: the "u" after "kert"."

#include "core/judgement.h"

#include <QString>

namespace zumpo
{

// "In kertunk: the "u" after "kert".", exactly as a screen reader gets the box's rich text: a
// missing letter's place is there a no-break space. Empty when nothing is marked.
QString markedAnswerWords(const MarkedAnswer &marked);

// The same as rich text, the typed letters escaped, the marked ones in <u><b>.
QString markedAnswerHtml(const MarkedAnswer &marked);

} // namespace zumpo
