#pragma once

#include <memory>
#include <string>

namespace engine {

class Data;
class Reader;
struct Sound;

/// Names an event of the sound bank. In data: the event's name, or null for the empty reference.
struct SoundEvent {
    static SoundEvent Named(std::string name);
    static SoundEvent Read(const Data& data, Reader& reader);

    bool IsEmpty() const { return name.empty(); }

    std::string name;
    /// None when the bank has no event of that name.
    std::shared_ptr<const Sound> sound;
};

} // namespace engine
