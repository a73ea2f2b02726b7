#pragma once

// The one random source of the program. It is seeded once from the clock at first use, so
// successive draws are independent; tests seed it to replay a run.

#include <cstdint>
#include <functional>
#include <optional>

namespace zumpo
{

void seedRandom(std::uint64_t seed);

// r uniform in [0, 1).
double randomUnit();

// A whole number from low to high inclusive: the whole part of (high - low + 1) * r + low.
int randomChoice(int low, int high);

// The same for a given r in [0, 1); never above high, even where rounding would reach it.
int choiceFor(double r, int low, int high);

// Draws from low to high until the drawn number is not done yet; none when every number of
// the range is done, where the draw would never end.
std::optional<int> randomUndone(int low, int high, const std::function<bool(int)> &isDone);

} // namespace zumpo
