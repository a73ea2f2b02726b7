#pragma once

namespace zumpo
{

// The values of the exercise-2 window that outlive its controls.
struct MissingWordState {
};

} // namespace zumpo
