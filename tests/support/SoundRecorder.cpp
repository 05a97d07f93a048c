/*
 * Records voices as the mixer announces them and answers questions by event name. Starts and
 * TakeNames read that record, while Playing and VoiceOf ask the mixer for its voices of the
 * moment.
 */
#include "support/SoundRecorder.h"

#include <stdexcept>
#include <utility>

using engine::Mixer;
using engine::Voice;

SoundRecorder::SoundRecorder() {
    // Stores a copy, so a position stays as it was when the sound started.
    Mixer::Get().OnVoiceStarted.Add(this, [this](const Voice& voice) { started.push_back(voice); });
}

std::vector<glm::vec3> SoundRecorder::Starts(std::string_view event) const {
    std::vector<glm::vec3> positions;
    for (const Voice& voice : started) {
        if (voice.event.name == event) {
            positions.push_back(voice.position);
        }
    }
    return positions;
}

std::vector<std::string> SoundRecorder::TakeNames() {
    std::vector<std::string> names;
    // Empties the record, so Starts afterwards finds only sounds started since.
    for (const Voice& voice : std::exchange(started, {})) {
        names.push_back(voice.event.name);
    }
    return names;
}

std::vector<std::string> SoundRecorder::Playing() {
    std::vector<std::string> names;
    for (const Voice& voice : Mixer::Get().Voices()) {
        if (voice.IsPlaying()) {
            names.push_back(voice.event.name);
        }
    }
    return names;
}

// Unlike Playing, this also finds voices that are not playing. The reference is to the mixer's own
// voice.
const Voice& SoundRecorder::VoiceOf(std::string_view event) {
    for (const Voice& voice : Mixer::Get().Voices()) {
        if (voice.event.name == event) {
            return voice;
        }
    }
    throw std::runtime_error{"there is no voice of " + std::string{event}};
}
