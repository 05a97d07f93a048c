/*
 * Draws numbers by stepping a 64-bit state and scaling the mixed bits to a range. The two shared
 * generators both start from seed 0 but advance separately.
 */
#include "engine/core/Random.h"

namespace engine {

Random& Random::Rules() {
    static Random random;
    return random;
}

Random& Random::Looks() {
    static Random random;
    return random;
}

int Random::Below(int count) {
    // Takes the upper half of a 64-bit product instead of a remainder: a draw of 2^31 with a count
    // of 6 gives 3.
    return count <= 0 ? 0 : static_cast<int>((std::uint64_t{Next()} * static_cast<std::uint64_t>(count)) >> 32U);
}

float Random::Between(float low, float high) {
    // A float holds 24 bits exactly, so the share cannot round up to 1.
    constexpr float Steps = 1U << 24U;
    return low + (high - low) * (static_cast<float>(Next() >> 8U) / Steps);
}

// SplitMix64: neighbouring seeds give unrelated sequences from the first draw on.
std::uint32_t Random::Next() {
    state += 0x9E3779B97F4A7C15U;
    std::uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30U)) * 0xBF58476D1CE4E5B9U;
    mixed = (mixed ^ (mixed >> 27U)) * 0x94D049BB133111EBU;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31U)) >> 32U);
}

} // namespace engine
