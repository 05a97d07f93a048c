#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

/// A handle of one bus. "bus:/" is the master; every other bus feeds the one whose path it continues.
class SoundBus {
public:
    /// The master.
    SoundBus() = default;
    explicit SoundBus(std::string_view path);

    void SetVolume(float volume) const;
    /// Its volume times those of the buses that it feeds.
    float Gain() const;

private:
    std::size_t index = 0;
};

} // namespace engine
