/*
 * Keeps one sound instance at the object's position and switches its parameter between 0 and 1 as
 * the player crosses a trigger sphere. OnCreate sets up the collider and its callbacks, OnStart
 * obtains the instance from AudioManager, OnFrame moves it, and OnDestroy stops and releases it. A
 * crossing also sets the flag that colours the debug sphere.
 */
#include "game/audio/ProximityAudioTrigger.h"

#include "engine/core/Log.h"
#include "engine/graphics/DebugDraw.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"

namespace game {

using engine::Log;

ENGINE_COMPONENT(ProximityAudioTrigger);

void ProximityAudioTrigger::Describe(engine::Schema<ProximityAudioTrigger>& schema) {
    schema.Setting("soundEvent", &ProximityAudioTrigger::soundEvent);
    schema.Setting("parameterName", &ProximityAudioTrigger::parameterName);
    schema.Setting("triggerRadius", &ProximityAudioTrigger::triggerRadius).Above(0.0f);
    schema.Setting("playerTag", &ProximityAudioTrigger::playerTag);
    schema.Setting("loopEvent", &ProximityAudioTrigger::loopEvent);
    schema.Setting("autoStart", &ProximityAudioTrigger::autoStart);
    schema.Setting("showDebugLogs", &ProximityAudioTrigger::showDebugLogs);
    schema.Setting("showGizmos", &ProximityAudioTrigger::showGizmos);
    schema.Action("StartEvent", &ProximityAudioTrigger::StartEvent);
    schema.Action("StopEvent", &ProximityAudioTrigger::StopEvent);
    schema.Action("SetParameter", &ProximityAudioTrigger::SetParameter);
}

void ProximityAudioTrigger::OnCreate() {
    auto& sphere = Object().GetOrAdd<engine::SphereCollider>();
    sphere.SetTrigger(true);
    sphere.SetRadius(triggerRadius);
    sphere.OnEnter.Add(this, [this](const engine::Collider& other) { OnCrossing(other, true); });
    sphere.OnExit.Add(this, [this](const engine::Collider& other) { OnCrossing(other, false); });
    // Read once, at creation: this decides whether the sphere is drawn at all.
    if (showGizmos) {
        engine::DebugDraw::OnDraw.Add(this, &ProximityAudioTrigger::DrawSphere);
    }
    if (showDebugLogs) {
        Log::Info("ProximityAudioTrigger: Sphere configured with radius {}", triggerRadius);
    }
}

void ProximityAudioTrigger::OnStart() {
    if (soundEvent.IsEmpty()) {
        Log::Error("ProximityAudioTrigger on {}: its sound event is not assigned.", Object().Name());
        return;
    }
    AudioManager* audio = AudioManager::Instance();
    if (!audio) {
        return;
    }
    const glm::vec3 position = Object().Position();
    eventInstance = audio->CreateInstance(soundEvent);
    eventInstance.SetPosition(position);
    // Set before the start, so that the event begins with the value for a distant player.
    SetParameter(0.0f);
    if (autoStart) {
        StartEvent();
        if (showDebugLogs) {
            Log::Info("🔊 ProximityAudioTrigger: Event started at ({:.2f}, {:.2f}, {:.2f})", position.x, position.y,
                      position.z);
        }
    }
}

void ProximityAudioTrigger::OnFrame() {
    eventInstance.SetPosition(Object().Position());
}

void ProximityAudioTrigger::OnDestroy() {
    // There is no instance if OnStart returned early, and the manager may already have released
    // the one there was.
    if (!eventInstance.IsValid()) {
        return;
    }
    // No fade here, unlike in StopEvent: the sound ends at once with its object.
    eventInstance.Stop(engine::Fade::No);
    eventInstance.Release();
    if (showDebugLogs) {
        Log::Info("🔇 ProximityAudioTrigger: Event stopped and released");
    }
}

void ProximityAudioTrigger::OnCrossing(const engine::Collider& other, bool entering) {
    // Anything without the player's tag leaves both the flag and the parameter alone.
    if (other.Object().Tag() != playerTag) {
        return;
    }
    // Kept even when there is no instance, because DrawSphere shows it.
    isPlayerNear = entering;
    const float value = entering ? 1.0f : 0.0f;
    SetParameter(value);
    if (showDebugLogs && eventInstance.IsValid()) {
        Log::Info("👤 Player {} trigger! Parameter '{}' set to {}", entering ? "entered" : "exited", parameterName,
                  value);
    }
}

// Only the outline turns green while the player is near; the faint fill stays yellow.
void ProximityAudioTrigger::DrawSphere(engine::DebugDraw& draw) const {
    constexpr glm::vec3 Yellow{1.0f, 0.92f, 0.0f};
    constexpr glm::vec3 Green{0.0f, 1.0f, 0.0f};
    draw.Sphere(Object().Position(), triggerRadius, {Yellow, 0.1f});
    draw.WireSphere(Object().Position(), triggerRadius, {isPlayerNear ? Green : Yellow, 1.0f});
}

} // namespace game
