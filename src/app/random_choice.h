#pragma once

// The one random source of the program. It is seeded once from the clock at first use, so
// successive draws are independent; tests seed it to replay a run.

#include <cstdint>

namespace zumpo
{

void seedRandom(std::uint64_t seed);

// r uniform in [0, 1).
double randomUnit();

// A whole number from low to high inclusive: the whole part of (high - low + 1) * r + low.
int randomChoice(int low, int high);

} // namespace zumpo
