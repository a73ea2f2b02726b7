#pragma once

namespace zumpo
{

// The values of the drill window that outlive its controls.
struct DrillState {
};

} // namespace zumpo
