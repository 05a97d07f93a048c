/*
 * Plays through the default sound device; if no player could be opened, the pointer stays null and
 * Follow does nothing.
 */
#include "backend/SoundOutput.h"

#include "backend/VoicePlayer.h"
#include "engine/core/Log.h"

namespace backend {

SoundOutput::SoundOutput() : player(VoicePlayer::Open(alcOpenDevice(nullptr), {}, ClipStore::Work::InBackground)) {
    if (!player) {
        engine::Log::Warning("There is no sound device, so the game runs silent.");
    }
}

SoundOutput::~SoundOutput() = default;

void SoundOutput::Follow() {
    if (player) {
        player->Follow();
    }
}

} // namespace backend
