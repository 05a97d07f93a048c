/*
 * Looks up events by name in the bank; an unknown name is kept, so that `SoundInstance::Create`
 * can report it.
 */
#include "engine/sound/SoundEvent.h"

#include "engine/sound/SoundBank.h"

namespace engine {

SoundEvent SoundEvent::Named(std::string name) {
    const auto bank = SoundBank::Load();
    const auto found = bank->events.find(name);
    if (found == bank->events.end()) {
        return {std::move(name), nullptr};
    }
    // Points at the sound but shares ownership of the whole bank, which therefore lives as long as
    // the event does.
    return {std::move(name), {bank, &found->second}};
}

SoundEvent SoundEvent::Read(const Data& data, Reader& /*reader*/) {
    return data.Is(Data::Kind::Null) ? SoundEvent{} : Named(data.Text());
}

} // namespace engine
