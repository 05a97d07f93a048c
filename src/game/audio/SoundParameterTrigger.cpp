/*
 * On start it listens to every collider on its own object, and when something tagged "Player"
 * enters one it logs a line and sets a named parameter on one audio instance. The subclass
 * constructor fixes the instance and the log text, while the scene's settings supply the
 * parameter's name and value.
 */
#include "game/audio/SoundParameterTrigger.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"

namespace game {

ENGINE_COMPONENT(AmbienceCorridorChangeTrigger);
ENGINE_COMPONENT(AmbienceWarehouseChangeTrigger);
ENGINE_COMPONENT(MainMenuTrigger);
ENGINE_COMPONENT(VentAmbientTriggerin);
ENGINE_COMPONENT(VentsFootstepsChangeTrigger);

void SoundParameterTrigger::Describe(engine::Schema<SoundParameterTrigger>& schema) {
    schema.Setting("parameterName", &SoundParameterTrigger::parameterName);
    schema.Setting("parameterValue", &SoundParameterTrigger::parameterValue);
}

void SoundParameterTrigger::OnStart() {
    for (engine::Collider* volume : Object().GetAll<engine::Collider>()) {
        volume->OnEnter.Add(this, &SoundParameterTrigger::OnTriggerEnter);
    }
}

void SoundParameterTrigger::OnTriggerEnter(const engine::Collider& other) const {
    if (other.Object().Tag() != "Player") {
        return;
    }
    engine::Log::Info("{}", logLine);
    // Without an audio manager the visit is logged and nothing else happens.
    if (const AudioManager* audio = AudioManager::Instance()) {
        audio->InstanceOf(entry).SetParameter(parameterName, parameterValue);
    }
}

} // namespace game
