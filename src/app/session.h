#pragma once

// The values of the exercise windows, created with the first opening and kept until the
// program ends; a window re-created at each opening works on the same state object.

#include "exercises/gap_text/gap_text_state.h"
#include "exercises/missing_word/missing_word_state.h"
#include "exercises/possessive_drill/drill_state.h"

namespace zumpo
{

struct Session {
    DrillState drill;
    MissingWordState missingWord;
    GapTextState gapText;
};

Session &session();
// Fresh values, as at program start (tests).
void resetSession();

} // namespace zumpo
