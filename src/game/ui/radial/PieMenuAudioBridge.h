#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace game {

class PieMenuVolumeControl;

/// Ties a volume control to one of the audio manager's volumes.
class PieMenuAudioBridge : public engine::Component {
public:
    enum class VolumeType { Master, Music, SFX };
    friend constexpr auto EnumNames(VolumeType /*type*/) { return std::array{"Master", "Music", "SFX"}; }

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
