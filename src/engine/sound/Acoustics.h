#pragma once

#include "engine/sound/Signal.h"

namespace engine {

// Both lengthen the signal by the time that they take to die away.

/// Echoes that swing from side to side and grow duller. `gain` is below 1.
void AddEcho(Signal& signal, float delay, float gain);
/// A room that falls by 60 dB in `decay` seconds. At a gain of 1 it is about as loud as the signal itself.
void AddReverb(Signal& signal, float decay, float gain);

} // namespace engine
