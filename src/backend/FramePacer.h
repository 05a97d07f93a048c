#pragma once

#include <chrono>

namespace backend {

/// Sleeps away what is left of each frame.
class FramePacer {
public:
    /// Gives the seconds by which the game should advance.
    float WaitForNextFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastFrame = Clock::now();
    Clock::time_point due = lastFrame;
};

} // namespace backend
