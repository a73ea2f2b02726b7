#pragma once

namespace zumpo
{

// The values of the gap-text window that outlive its controls.
struct GapTextState {
};

} // namespace zumpo
