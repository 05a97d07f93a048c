/*
 * Adds up the chosen clock delta each frame and shows the total as a share of the duration.
 */
#include "engine/core/Tween.h"

#include <algorithm>

namespace engine {

Routine Tween(float seconds, std::function<void(float share)> show, float (Clock::*delta)() const) {
    for (float elapsed = 0.0f; elapsed < seconds;) {
        elapsed += std::invoke(delta, Clock::Get());
        // Clamped against overshoot: frames of 0.4 s over 1 s show 0.4, 0.8 and 1.
        show(std::min(elapsed / seconds, 1.0f));
        co_await NextFrame{};
    }
}

} // namespace engine
