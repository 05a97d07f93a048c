#pragma once

#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"

namespace engine {

/// Hands `show` the share of `seconds` that has passed, once a frame, beginning with the present frame's.
/// It ends a frame after it has shown 1, or at once and without a call if there is no time to fill.
Routine Tween(float seconds, std::function<void(float share)> show, float (Clock::*delta)() const = &Clock::Delta);

} // namespace engine
