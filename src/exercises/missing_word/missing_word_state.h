#pragma once

#include "exercises/missing_word/missing_word_material.h"

namespace zumpo
{

// The values of the exercise-2 window that outlive its controls: created with the first
// opening, kept until the program ends. A reopened window finds them as they were left, so
// a half-done pass goes on at the next Start and the extended variant stays chosen.
struct MissingWordState : MissingWordLists {
    int itemIndex = 0; // the item on show; 0 before the first draw
    int shownCount = 0; // items put on show in the current pass
    int itemLimit = 0; // items the current pass presents: 16, 33, or 0 when reset
    bool extendedMode = false; // the extended variant ("Plus"), until "&2" sets it back
};

} // namespace zumpo
