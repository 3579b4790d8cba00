/*
 * One process-wide Mersenne Twister engine serves every draw. SeedRandom reseeds it, either from
 * the fixed seed a test has set or from the clocks. Setting or clearing the fixed seed only takes
 * effect at the next SeedRandom call.
 */
#include "Random.h"

#include <chrono>
#include <optional>
#include <random>

namespace platform {
namespace {
std::mt19937& generator()
{
    static std::mt19937 engine;
    return engine;
}
std::optional<unsigned>& fixedSeed()
{
    static std::optional<unsigned> seed;
    return seed;
}
} // namespace

void SeedRandom()
{
    if (fixedSeed()) {
        generator().seed(*fixedSeed());
        return;
    }
    // Both clock counts are XORed together, and then the upper 32 bits are folded into the lower
    // ones, so the seed still varies after it is narrowed to unsigned.
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count()
                       ^ std::chrono::system_clock::now().time_since_epoch().count();
    generator().seed(static_cast<unsigned>(ticks ^ (ticks >> 32)));
}

void setFixedRandomSeed(unsigned seed)
{
    fixedSeed() = seed;
}

void clearFixedRandomSeed()
{
    fixedSeed().reset();
}

int RandomInRange(int low, int high)
{
    // Reversed bounds yield low rather than an invalid distribution.
    if (high < low)
        return low;
    return std::uniform_int_distribution<int>(low, high)(generator());
}

} // namespace platform
