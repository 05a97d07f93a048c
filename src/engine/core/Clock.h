#pragma once

#include <cstdint>

#include "engine/core/Service.h"

namespace engine {

/// Game time, which the time scale slows or stops, and unscaled time, which always runs. All in seconds.
class Clock : public Service<Clock> {
public:
    float Delta() const { return delta; }
    double Time() const { return time; }
    float UnscaledDelta() const { return unscaledDelta; }
    double UnscaledTime() const { return unscaledTime; }
    std::int64_t Frame() const { return frame; }

    float TimeScale() const { return timeScale; }
    /// Takes effect with the next frame.
    void SetTimeScale(float scale) { timeScale = scale; }

    /// Whether game time has come to `moment`, give or take the rounding of the frame times that add up to it.
    bool HasReached(double moment) const { return time >= moment - 1e-6; }

    void BeginFrame(float seconds) {
        unscaledDelta = seconds;
        delta = seconds * timeScale;
        unscaledTime += unscaledDelta;
        time += delta;
        ++frame;
    }

private:
    double time = 0.0;
    double unscaledTime = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float timeScale = 1.0f;
    std::int64_t frame = 0;
};

} // namespace engine
