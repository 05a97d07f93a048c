#pragma once

#include <cstdint>

namespace engine {

/// A seeded generator that gives the same numbers on every build.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// For everything that decides the course of the game.
    static Random& Rules();
    /// For everything that is only seen or heard, so that it cannot disturb the rules.
    static Random& Looks();

    /// Uniform in 0 … count − 1; 0 when there is nothing to choose from.
    int Below(int count);
    /// Uniform in low … high.
    float Between(float low, float high);

private:
    std::uint32_t Next();

    std::uint64_t state;
};

} // namespace engine
