/*
 * Adds echo and reverb to a stereo signal in place, lengthening it first so that the tail has room
 * to fade. Both rest on `DelayLine`, and `Room` feeds several of them back into one another.
 * Samples must be handled in order, since each result depends on what earlier ones left in the
 * lines.
 */
#include "engine/sound/Acoustics.h"

#include <array>

namespace engine {
namespace {

constexpr float Inaudible = 0.001f;

// `Oldest` has to be read before `Push`, which overwrites that very slot. A sample comes out
// `length` pushes later, and the length must be at least 1.
template <class Sample>
class DelayLine {
public:
    explicit DelayLine(std::size_t length) : samples(length) {}

    Sample Oldest() const { return samples[next]; }
    void Push(Sample sample) {
        samples[next] = sample;
        next = next + 1 == samples.size() ? 0 : next + 1;
    }

private:
    std::vector<Sample> samples;
    std::size_t next = 0;
};

/// A feedback delay network: lines of unrelated lengths, each feeding all the others.
class Room {
public:
    explicit Room(float decay) {
        for (const std::size_t length : {967, 1187, 1399, 1613, 1867, 2111, 2393, 2707}) {
            // Chosen so that the rounds made within `decay` seconds multiply to `Inaudible`. A
            // line that fits in twice gets the square root of 0.001, about 0.032 per round.
            const float gain = std::pow(Inaudible, static_cast<float>(length) / (decay * SynthesisRate));
            walls.push_back({DelayLine<float>{length}, OnePole<float>{5500.0f}, gain, std::sqrt(1.0f - gain * gain)});
        }
    }

    glm::vec2 Next(glm::vec2 input) {
        input = Diffuse(rumbleFilter.High(input));
        std::array<float, WallCount> returns{};
        float sum = 0.0f;
        // The sum needs the returns of all lines before any line is written.
        for (std::size_t index = 0; index < WallCount; ++index) {
            Wall& wall = walls[index];
            returns[index] = wall.air.Low(wall.line.Oldest());
            sum += returns[index] * wall.gain;
        }
        glm::vec2 output{};
        for (std::size_t index = 0; index < WallCount; ++index) {
            Wall& wall = walls[index];
            const int side = static_cast<int>(index % 2);
            // A Householder reflection mixes the lines without adding or losing energy.
            const float mixed = returns[index] * wall.gain - sum * (2.0f / WallCount);
            wall.line.Push(mixed + input[side] * wall.intake);
            output[side] += index % 4 < 2 ? returns[index] : -returns[index];
        }
        return output * 0.5f;
    }

private:
    static constexpr std::size_t WallCount = 8;

    struct Wall {
        DelayLine<float> line;
        OnePole<float> air;
        float gain;
        /// Less goes into a line that rings longer, so that the decay does not change the loudness.
        float intake;
    };

    /// All-pass filters smear a click, which would otherwise come back as eight clicks.
    glm::vec2 Diffuse(glm::vec2 sample) {
        constexpr float Smear = 0.65f;
        for (DelayLine<glm::vec2>& line : diffusers) {
            const glm::vec2 delayed = line.Oldest();
            const glm::vec2 fed = sample + delayed * Smear;
            line.Push(fed);
            sample = delayed - fed * Smear;
        }
        return sample;
    }

    OnePole<glm::vec2> rumbleFilter{140.0f};
    std::array<DelayLine<glm::vec2>, 3> diffusers{DelayLine<glm::vec2>{113}, DelayLine<glm::vec2>{241},
                                                  DelayLine<glm::vec2>{389}};
    std::vector<Wall> walls;
};

} // namespace

void AddEcho(Signal& signal, float delay, float gain) {
    // Each round multiplies by `gain`, which must lie between 0 and 1. At 0.5 it takes about 10
    // rounds to fall to 0.001, so ten delays are appended.
    signal.resize(signal.size() + SamplesIn(delay * std::log(Inaudible) / std::log(gain)));
    DelayLine<glm::vec2> line{SamplesIn(delay)};
    OnePole<glm::vec2> dulling{3000.0f};
    for (glm::vec2& sample : signal) {
        const glm::vec2 echo = dulling.Low(line.Oldest()) * gain;
        // The mono mix enters one channel and each round swaps the two, so repeats alternate
        // between sides. The echo joins `sample` only afterwards, or it would be fed back twice.
        line.Push({(sample.x + sample.y) / 2.0f + echo.y, echo.x});
        sample += echo;
    }
}

void AddReverb(Signal& signal, float decay, float gain) {
    signal.resize(signal.size() + SamplesIn(decay));
    Room room{decay};
    for (glm::vec2& sample : signal) {
        sample += room.Next(sample) * gain;
    }
}

} // namespace engine
