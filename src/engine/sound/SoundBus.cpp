/*
 * Finds buses by path in the mixer's list, adding those it lacks, and multiplies volumes from a
 * bus up to the master. A handle is only an index, which stays good because buses are appended and
 * not removed.
 */
#include "engine/sound/SoundBus.h"

#include <algorithm>

#include "engine/sound/Mixer.h"

namespace engine {

SoundBus::SoundBus(std::string_view path) {
    auto& buses = Mixer::Get().buses;
    index = std::ranges::find(buses, path, &Mixer::Bus::path) - buses.begin();
    if (index == buses.size()) {
        const std::size_t slash = path.rfind('/');
        // Parents are made first, so the index is taken only afterwards: "bus:/a/b" adds "bus:/a"
        // and then itself. A path with a single slash feeds the master.
        const std::size_t parent = slash == path.find('/') ? 0 : SoundBus{path.substr(0, slash)}.index;
        index = buses.size();
        buses.push_back({std::string{path}, parent});
    }
}

void SoundBus::SetVolume(float volume) const {
    Mixer::Get().buses[index].volume = volume;
}

float SoundBus::Gain() const {
    const auto& buses = Mixer::Get().buses;
    float gain = buses.front().volume;
    for (std::size_t bus = index; bus != 0; bus = buses[bus].parent) {
        gain *= buses[bus].volume;
    }
    return gain;
}

} // namespace engine
