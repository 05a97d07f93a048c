#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "engine/core/Cell.h"
#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "game/animation/AnimationInteractionType.h"

namespace engine {
class Animator;
}

namespace game {

/// Where the rules meet a character's animator. The rules never wait on time: they trigger an interaction and hand
/// over a callback, which runs at the animation's action point. The controller also turns its object and blends the
/// walk.
class AnimationController : public engine::Component {
public:
    /// May be empty. It runs frames later, so it holds `Ref`s. One waits for each type: a later one replaces it.
    using Callback = std::function<void()>;

    static void Describe(engine::Schema<AnimationController>& schema);

    engine::Event<AnimationInteractionType> OnAnimationEventFired;
    engine::Event<AnimationInteractionType> OnInteractionAnimationComplete;

    bool IsGrabbing() const { return isGrabbing; }
    bool IsCarrying() const { return isCarrying; }
    bool IsGrabbingEnemy() const { return isGrabbingEnemy; }
    /// From a trigger until the state of the interaction triggered last has ended.
    bool IsPlayingInteraction() const { return currentInteraction != AnimationInteractionType::None; }
    /// From a trigger with a callback until that callback has run.
    bool IsAwaitingActionPoint() const { return IsPlayingInteraction() && !pendingCallbacks.empty(); }
    bool IsWalking() const { return isWalking; }
    bool IsStunned() const { return isStunned; }
    bool IsDead() const { return isDead; }
    bool IsGrabbed() const { return isGrabbed; }
    glm::vec2 CurrentDirection() const { return currentDirection; }
    glm::quat TargetRotation() const { return targetRotation; }

    /// Finds the animator on this object. Without one, triggers and walking do nothing.
    void Initialize();
    /// Turns to face along a grid vector; one of almost no length is ignored.
    void SetDirection(glm::vec2 direction);
    void SetDirection(engine::Cell step) { SetDirection(glm::vec2(step.x, step.y)); }
    void SetWalking(bool walking);

    void TriggerPush(Callback onEventFired = {});
    void TriggerGrabObject(Callback onEventFired = {});
    void TriggerGrabEnemy(Callback onEventFired = {});
    void TriggerRelease(Callback onEventFired = {});
    void TriggerPickup(Callback onEventFired = {});
    void TriggerDrop(Callback onEventFired = {});
    void TriggerKill(Callback onEventFired = {});
    void TriggerOpenDoor(Callback onEventFired = {});
    void TriggerCloseDoor(Callback onEventFired = {});
    void TriggerPressButton(Callback onEventFired = {});
    void TriggerUnpressButton(Callback onEventFired = {});
    void TriggerJump(Callback onEventFired = {});

    /// Drops the pose of dragging or carrying, without an animation.
    void LetGoImmediate();
    /// Takes back the pose of carrying after a drop that came to nothing.
    void KeepCarrying() { SetFlag(isCarrying, "isCarrying", true); }

    /// The action point of an interaction: runs the callback that waits for it.
    void OnAnimationEventTriggered(AnimationInteractionType type);
    /// The end of an interaction's state; that of a superseded one changes nothing.
    void OnAnimationStateExited(AnimationInteractionType type);

protected:
    /// Queues the callback and fires the type's trigger. False without an animator.
    bool Play(AnimationInteractionType type, Callback onEventFired);
    /// Sets a flag together with the animator's bool that mirrors it. Does nothing without an animator.
    void SetFlag(bool& flag, std::string_view parameter, bool value);

    engine::LogChannel debugMode{"PlayerAnimationController", false};
    bool isStunned = false;
    bool isDead = false;
    bool isGrabbed = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool EnsureInitialized();
    void UpdateRotation(float seconds);
    void UpdateWalkBlend(float seconds);

    float rotationSpeed = 10.0f;
    bool instantRotation = false;
    float blendDampTime = 0.1f;

    engine::Ref<engine::Animator> animator;
    float blendSpeed = 0.0f;
    float blendVelocity = 0.0f;
    std::map<AnimationInteractionType, Callback> pendingCallbacks;
    AnimationInteractionType currentInteraction = AnimationInteractionType::None;
    bool isGrabbing = false;
    bool isCarrying = false;
    bool isGrabbingEnemy = false;
    bool isWalking = false;
    glm::vec2 currentDirection{};
    glm::quat targetRotation = engine::NoRotation;
};

} // namespace game
