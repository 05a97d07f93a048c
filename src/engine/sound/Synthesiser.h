#pragma once

#include <cstdint>
#include <vector>

namespace engine {

struct Sound;
struct SoundLayer;

/// Interleaved samples at the `SynthesisRate`.
struct SoundClip {
    /// 1 for a sound that has a place in the world, else 2.
    int channels = 2;
    std::vector<std::int16_t> samples;
};

/// Renders a layer's recipe, the same each time. What rings on past the end of a loop is heard at its beginning,
/// so a loop has no seam. It uses no service, and may run on any thread.
SoundClip Synthesise(const Sound& sound, const SoundLayer& layer);

} // namespace engine
