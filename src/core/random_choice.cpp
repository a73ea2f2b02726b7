/*
 * Feeds every draw from one static 64-bit Mersenne Twister, which engine() creates on first call.
 * randomUnit() shifts its output into [0, 1), choiceFor() maps that onto a range without touching
 * the engine, and randomUndone() repeats the draw against a predicate.
 */
#include "core/random_choice.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <random>

namespace zumpo
{

namespace
{

std::mt19937_64 &engine()
{
    static std::optional<std::mt19937_64> e;
    if (!e) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count()
            ^ std::chrono::system_clock::now().time_since_epoch().count();
        e.emplace(static_cast<std::uint64_t>(now));
    }
    return *e;
}

} // namespace

void seedRandom(std::uint64_t seed)
{
    engine().seed(seed);
}

double randomUnit()
{
    // 53 random bits give every double of [0, 1) with the same spacing; 1.0 is never reached.
    return static_cast<double>(engine()() >> 11) * 0x1.0p-53;
}

int randomChoice(int low, int high)
{
    return choiceFor(randomUnit(), low, high);
}

int choiceFor(double r, int low, int high)
{
    // Low 1, high 6 and r 0.5 give 6 * 0.5 + 1 = 4. std::floor keeps negative ranges even: -2.5
    // becomes -3, where a bare cast would give -2.
    const int value = static_cast<int>(std::floor((high - low + 1) * r + low));
    return value > high ? high : value;
}

std::optional<int> randomUndone(int low, int high, const std::function<bool(int)> &isDone)
{
    // An empty range, low above high, leaves this false and so gives none too.
    bool anyLeft = false;
    for (int i = low; i <= high && !anyLeft; ++i)
        anyLeft = !isDone(i);
    if (!anyLeft)
        return std::nullopt;
    int drawn = randomChoice(low, high);
    while (isDone(drawn))
        drawn = randomChoice(low, high);
    return drawn;
}

} // namespace zumpo
