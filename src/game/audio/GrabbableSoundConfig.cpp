/*
 * Plays a one-shot at the object's position when its grabbable is grabbed, released or dragged:
 * OnCreate subscribes, and Play looks up the chosen type in the catalogue.
 */
#include "game/audio/GrabbableSoundConfig.h"

#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/GrabbableInteractable.h"

namespace game {

ENGINE_COMPONENT(GrabbableSoundConfig);

void GrabbableSoundConfig::Describe(engine::Schema<GrabbableSoundConfig>& schema) {
    schema.Setting("pickupSound", &GrabbableSoundConfig::pickupSound);
    schema.Setting("releaseSound", &GrabbableSoundConfig::releaseSound);
    schema.Setting("dragSound", &GrabbableSoundConfig::dragSound);
}

void GrabbableSoundConfig::OnCreate() {
    // Without a grabbable on the same object nothing is subscribed, and sounds come only from
    // direct calls.
    if (auto* grabbable = Object().Get<GrabbableInteractable>()) {
        grabbable->OnGrabbed.Add(this, &GrabbableSoundConfig::PlayPickupSound);
        grabbable->OnReleased.Add(this, &GrabbableSoundConfig::PlayReleaseSound);
        grabbable->OnDragged.Add(this, &GrabbableSoundConfig::PlayDragSound);
    }
}

void GrabbableSoundConfig::Play(InteractableSoundType soundType) const {
    const SoundEvents* catalogue = SoundEvents::Instance();
    // Both singletons are looked up anew for each sound; if either is absent, the sound is
    // dropped.
    if (const AudioManager* audio = AudioManager::Instance(); audio && catalogue) {
        audio->PlayOneShot(catalogue->GetInteractableSound(soundType), Object().Position());
    }
}

} // namespace game
