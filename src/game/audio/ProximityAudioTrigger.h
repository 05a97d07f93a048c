#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/sound/SoundEvent.h"
#include "engine/sound/SoundInstance.h"

namespace engine {
class Collider;
class DebugDraw;
} // namespace engine

namespace game {

/// Sounds an event from this object, with a parameter that is 1 while the player is within a sphere and else 0.
class ProximityAudioTrigger : public engine::Component {
public:
    static void Describe(engine::Schema<ProximityAudioTrigger>& schema);

    void StartEvent() { eventInstance.Start(); }
    void StopEvent() { eventInstance.Stop(engine::Fade::Yes); }
    void SetParameter(float value) { eventInstance.SetParameter(parameterName, value); }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void OnCrossing(const engine::Collider& other, bool entering);
    void DrawSphere(engine::DebugDraw& draw) const;

    engine::SoundEvent soundEvent;
    std::string parameterName = "isNearGuide";
    float triggerRadius = 5.0f;
    std::string playerTag = "Player";
    /// Only a note for the designer: the bank decides what loops.
    bool loopEvent = true;
    bool autoStart = true;
    bool showDebugLogs = false;
    bool showGizmos = true;

    engine::SoundInstance eventInstance;
    bool isPlayerNear = false;
};

} // namespace game
