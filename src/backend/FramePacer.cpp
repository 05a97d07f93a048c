#include "backend/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace backend {

float FramePacer::WaitForNextFrame(int framesPerSecond) {
    using namespace std::chrono_literals;
    const Clock::duration period = Clock::duration{1s} / framesPerSecond;

    // Counting from the last due time evens out oversleeping; a late frame starts the count anew.
    due = std::max(due + period, Clock::now());
    std::this_thread::sleep_until(due);

    const Clock::time_point now = Clock::now();
    const Clock::duration elapsed = now - std::exchange(lastFrame, now);
    // After a stall the game goes on from where it was.
    return std::chrono::duration<float>{std::min<Clock::duration>(elapsed, period + 200ms)}.count();
}

} // namespace backend
