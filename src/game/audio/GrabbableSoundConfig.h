/*
 * Ties three moments of a grabbable, pickup, release and drag, to one sound type each, and plays
 * them through one shared method.
 */
#pragma once

#include "game/audio/SoundEvents.h"

namespace game {

/// Gives the grabbable on this object its sounds.
class GrabbableSoundConfig : public engine::Component {
public:
    static void Describe(engine::Schema<GrabbableSoundConfig>& schema);

    void PlayPickupSound() { Play(pickupSound); }
    void PlayReleaseSound() { Play(releaseSound); }
    void PlayDragSound() { Play(dragSound); }

private:
    void OnCreate() override;
    void Play(InteractableSoundType soundType) const;

    // None has no case in SoundEvents::GetInteractableSound and so yields an empty event.
    InteractableSoundType pickupSound = InteractableSoundType::None;
    InteractableSoundType releaseSound = InteractableSoundType::None;
    InteractableSoundType dragSound = InteractableSoundType::None;
};

} // namespace game
