#pragma once

#include <array>

#include "engine/scene/Component.h"

namespace engine {
class Slider;
}

namespace game {

/// Keeps the slider on this object, or below it, showing one of the audio manager's volumes.
class VolumeSlider : public engine::Component {
public:
    enum class VolumeType { MASTER, MUSIC, SFX };
    friend constexpr auto EnumNames(VolumeType /*value*/) { return std::array{"MASTER", "MUSIC", "SFX"}; }

    static void Describe(engine::Schema<VolumeSlider>& schema);

    /// Sets the volume from the slider. The scene wires the slider's `onValueChanged` to it.
    void OnSliderValueChanged();

private:
    void OnCreate() override;
    void OnFrame() override;

    VolumeType volumeType = VolumeType::MASTER;
    engine::Ref<engine::Slider> volumeSlider;
};

} // namespace game
