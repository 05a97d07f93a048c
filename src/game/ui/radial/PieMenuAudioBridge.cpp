/*
 * Copies the audio manager's volume for one channel into the control when enabled, then passes the
 * control's changes back to the manager until disabled.
 */
#include "game/ui/radial/PieMenuAudioBridge.h"

#include "engine/scene/Schema.h"
#include "game/ui/radial/PieMenuVolumeControl.h"

namespace game {

ENGINE_COMPONENT(PieMenuAudioBridge);

void PieMenuAudioBridge::Describe(engine::Schema<PieMenuAudioBridge>& schema) {
    // The control takes its initial volume when it is created, which must not come after the real one.
    schema.ExecutionOrder(1);
    schema.Requires<PieMenuVolumeControl>();
    schema.Setting("volumeType", &PieMenuAudioBridge::volumeType);
    schema.Setting("volumeControl", &PieMenuAudioBridge::volumeControl);
    schema.Action("OnVolumeChanged", &PieMenuAudioBridge::OnVolumeChanged);
}

void PieMenuAudioBridge::OnCreate() {
    // A control given in the settings wins over the one on this object.
    if (!volumeControl) {
        volumeControl = Object().Get<PieMenuVolumeControl>();
    }
}

void PieMenuAudioBridge::OnEnable() {
    if (const AudioManager* audio = AudioManager::Instance(); audio && volumeControl) {
        // Set before the handler is added, so that this first value is not sent straight back to
        // the manager as a change.
        volumeControl->SetVolume(audio->Volume(volumeType));
        volumeControl->onVolumeChanged.Add(this, &PieMenuAudioBridge::OnVolumeChanged);
    }
}

void PieMenuAudioBridge::OnDisable() {
    if (volumeControl) {
        volumeControl->onVolumeChanged.Remove(this, &PieMenuAudioBridge::OnVolumeChanged);
    }
}

void PieMenuAudioBridge::OnVolumeChanged(float newVolume) {
    // The manager is looked up anew for each change, and without one the change is dropped.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetVolume(volumeType, newVolume);
    }
}

} // namespace game
