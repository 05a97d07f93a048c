#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// Everything is synthesised at this rate. Nothing in a quiet game lies above half of it.
inline constexpr int SynthesisRate = 32000;

/// Left and right samples.
using Signal = std::vector<glm::vec2>;

inline std::size_t SamplesIn(float seconds) {
    return static_cast<std::size_t>(std::lround(static_cast<double>(seconds) * SynthesisRate));
}

inline std::int16_t ToSixteenBits(float sample) {
    return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
}

/// The gentlest filter there is: 6 dB to the octave.
template <class Sample>
class OnePole {
public:
    explicit OnePole(float hertz) : share(1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * hertz / SynthesisRate)) {}

    Sample Low(Sample input) {
        // Keeps a dying signal out of the denormal numbers, on which processors crawl.
        constexpr float Floor = 1e-18f;
        return state += (input - state) * share + Floor;
    }
    Sample High(Sample input) { return input - Low(input); }

private:
    float share;
    Sample state{};
};

} // namespace engine
