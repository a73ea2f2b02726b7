#pragma once

#include "exercises/missing_word/missing_word_material.h"

namespace zumpo
{

// The values of the exercise-2 window that outlive its controls: created with the first
// opening, kept until the program ends. A reopened window finds them as they were left, so
// a half-done pass goes on at the next Start and the extended variant stays chosen.
struct MissingWordState : MissingWordLists {
    int ItemIndex = 0; // the item on show; 0 before the first draw
    int ShownCount = 0; // items put on show in the current pass
    int ItemLimit = 0; // items the current pass presents: 16, 33, or 0 when reset
    int ExtendedMode = 0; // 0 standard, 1 extended ("Plus")
};

} // namespace zumpo
