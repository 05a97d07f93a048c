/*
 * Ties a slider and one audio channel together in both directions: each frame the slider is set
 * from the channel's volume, and the slider's change action writes its value back.
 */
#include "game/audio/VolumeSlider.h"

#include "engine/scene/Schema.h"
#include "engine/widgets/Slider.h"
#include "game/audio/AudioManager.h"

namespace game {

ENGINE_COMPONENT(VolumeSlider);

void VolumeSlider::Describe(engine::Schema<VolumeSlider>& schema) {
    schema.Setting("volumeType", &VolumeSlider::volumeType);
    schema.Action("OnSliderValueChanged", &VolumeSlider::OnSliderValueChanged);
}

void VolumeSlider::OnSliderValueChanged() {
    if (AudioManager* audio = AudioManager::Instance(); audio && volumeSlider) {
        // The cast goes by number, so VolumeType has to keep the order of AudioManager::Channel.
        audio->SetVolume(static_cast<AudioManager::Channel>(volumeType), volumeSlider->Value());
    }
}

void VolumeSlider::OnCreate() {
    volumeSlider = Object().GetInChildren<engine::Slider>();
}

void VolumeSlider::OnFrame() {
    if (const AudioManager* audio = AudioManager::Instance(); audio && volumeSlider) {
        volumeSlider->SetValue(audio->Volume(static_cast<AudioManager::Channel>(volumeType)));
    }
}

} // namespace game
