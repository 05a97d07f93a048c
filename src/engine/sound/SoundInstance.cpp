/*
 * Passes calls on to a voice that the mixer owns. The handle keeps an id and looks the voice up
 * for each call, because the mixer's list moves its voices when it grows or drops some. After
 * release the lookup finds nothing, which turns the calls into no-ops.
 */
#include "engine/sound/SoundInstance.h"

#include "engine/core/Log.h"
#include "engine/sound/Mixer.h"

namespace engine {

SoundInstance SoundInstance::Create(const SoundEvent& event) {
    if (!event.IsEmpty() && !event.sound) {
        Log::Error("The sound bank has no event \"{}\".", event.name);
    }
    SoundInstance instance;
    instance.id = Mixer::Get().AddVoice(event);
    return instance;
}

// The order matters: the position is set before the start is announced, and the release comes
// last, since the handle reaches nothing after it.
void SoundInstance::PlayOneShot(const SoundEvent& event, glm::vec3 position) {
    const SoundInstance instance = Create(event);
    instance.SetPosition(position);
    instance.Start();
    instance.Release();
}

void SoundInstance::Start() const {
    if (Voice* voice = Find()) {
        // Goes through the mixer, which numbers the take and raises `OnVoiceStarted`.
        Mixer::Get().Start(*voice);
    }
}

void SoundInstance::Stop(Fade fade) const {
    if (Voice* voice = Find()) {
        voice->Stop(fade);
    }
}

void SoundInstance::Release() const {
    if (Voice* voice = Find()) {
        voice->Release();
    }
}

void SoundInstance::SetParameter(std::string_view name, float value) const {
    if (Voice* voice = Find()) {
        voice->SetParameter(name, value);
    }
}

void SoundInstance::SetPosition(glm::vec3 position) const {
    if (Voice* voice = Find()) {
        voice->position = position;
    }
}

Voice* SoundInstance::Find() const {
    return Mixer::Get().FindHeldVoice(id);
}

} // namespace engine
