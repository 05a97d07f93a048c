/*
 * Declares a trigger that holds what to change in the sound, and five variants of it. A variant
 * adds no behaviour: it hands its catalogue entry and log text to the protected constructor and
 * inherits the rest.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/audio/SoundEvents.h"

namespace engine {
class Collider;
}

namespace game {

/// Sets a parameter of one of the audio manager's instances when the player enters a trigger volume on this object.
/// Leaving changes nothing.
class SoundParameterTrigger : public engine::Component {
public:
    static void Describe(engine::Schema<SoundParameterTrigger>& schema);

protected:
    SoundParameterTrigger(SoundEvents::Entry entry, std::string_view logLine) : entry(entry), logLine(logLine) {}

private:
    void OnStart() override;
    void OnTriggerEnter(const engine::Collider& other) const;

    SoundEvents::Entry entry;
    // A view and not a copy, so the text has to outlive the component. The variants pass string
    // literals, which last as long as the program.
    std::string_view logLine;
    std::string parameterName;
    float parameterValue = 0.0f;
};

struct AmbienceCorridorChangeTrigger : SoundParameterTrigger {
    AmbienceCorridorChangeTrigger() : SoundParameterTrigger(SoundEvents::ambienceCorridor, "Collider Triggered") {}
};

struct AmbienceWarehouseChangeTrigger : SoundParameterTrigger {
    AmbienceWarehouseChangeTrigger() : SoundParameterTrigger(SoundEvents::ambienceWarehouse, "Collider Triggered") {}
};

struct MainMenuTrigger : SoundParameterTrigger {
    MainMenuTrigger() : SoundParameterTrigger(SoundEvents::mainMenuMusic, "Collider Triggered") {}
};

struct VentAmbientTriggerin : SoundParameterTrigger {
    VentAmbientTriggerin() : SoundParameterTrigger(SoundEvents::ventAmbience, "Collider Vent Triggered") {}
};

// It logs the same text as VentAmbientTriggerin but acts on the footsteps, so the log line alone
// does not tell which of the two fired.
struct VentsFootstepsChangeTrigger : SoundParameterTrigger {
    VentsFootstepsChangeTrigger() : SoundParameterTrigger(SoundEvents::monsterFootsteps, "Collider Vent Triggered") {}
};

} // namespace game
