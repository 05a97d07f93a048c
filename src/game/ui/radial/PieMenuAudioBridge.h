#pragma once

#include "game/audio/AudioManager.h"

namespace game {

class PieMenuVolumeControl;

/// Ties a volume control to one of the audio manager's volumes.
class PieMenuAudioBridge : public engine::Component {
public:
    using VolumeType = AudioManager::Channel;

    static void Describe(engine::Schema<PieMenuAudioBridge>& schema);

    void OnVolumeChanged(float newVolume);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    VolumeType volumeType = VolumeType::SFX;
    engine::Ref<PieMenuVolumeControl> volumeControl;
};

} // namespace game
