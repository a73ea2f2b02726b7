#pragma once

namespace zumpo
{

// Gives every window of the program the same icon, drawn at the usual sizes (16 and 32 among
// them).
void installWindowIcon();

} // namespace zumpo
