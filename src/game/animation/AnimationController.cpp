/*
 * Turns requests for an interaction into animator triggers and keeps one callback per type until
 * the animation reports its action point. `Play` records the type as the current one,
 * `OnAnimationEventTriggered` runs the waiting callback, and `OnAnimationStateExited` clears the
 * current type. Pose flags are set here and mirrored into the animator's bools. Apart from that,
 * each frame turns the object towards its target rotation and eases the walk blend towards 0 or 1.
 */
#include "game/animation/AnimationController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/scene/Schema.h"

namespace game {
namespace {

using Interaction = AnimationInteractionType;

// The dot of two unit quaternions is the cosine of half the angle between them, so this treats
// about 0.16 degrees or less as the same rotation.
constexpr float SameRotationDot = 0.999999f;
/// The smoothing only ever nears its target; from here on it counts as having arrived.
constexpr float SettledBlend = 1e-5f;

std::string_view TriggerOf(Interaction type) {
    return type == Interaction::ReleaseObject ? "Release" : engine::NameOf(type);
}

} // namespace

ENGINE_COMPONENT(AnimationController);

void AnimationController::Describe(engine::Schema<AnimationController>& schema) {
    schema.Setting("debugMode", &AnimationController::debugMode);
    schema.Setting("rotationSpeed", &AnimationController::rotationSpeed).AtLeast(0.0f);
    schema.Setting("instantRotation", &AnimationController::instantRotation);
    schema.Setting("blendDampTime", &AnimationController::blendDampTime).AtLeast(0.0f);
}

void AnimationController::OnCreate() {
    Initialize();
}

// Can be called repeatedly: it returns once an animator is held and otherwise searches again, so a
// trigger can still find one that was added after `OnCreate`.
void AnimationController::Initialize() {
    if (animator) {
        return;
    }
    animator = Object().Get<engine::Animator>();
    if (!animator) {
        engine::Log::Error("[PlayerAnimationController] No Animator found on {}", Object().Name());
    } else if (currentDirection == glm::vec2{}) { // The owner's `OnCreate` may have given a facing already.
        targetRotation = Object().Rotation();
    }
}

bool AnimationController::EnsureInitialized() {
    Initialize();
    return static_cast<bool>(animator);
}

void AnimationController::SetDirection(glm::vec2 direction) {
    // The squared length is compared, so vectors shorter than 0.1 are dropped and `normalize`
    // never divides by zero. The grid's y becomes the world's z.
    if (glm::dot(direction, direction) >= 0.01f) {
        currentDirection = glm::normalize(direction);
        targetRotation = engine::LookRotation({currentDirection.x, 0.0f, currentDirection.y});
    }
}

void AnimationController::SetWalking(bool walking) {
    if (EnsureInitialized() && walking != isWalking) {
        SetFlag(isWalking, "isWalking", walking);
        debugMode.Info(engine::Tint::Plain, "SetWalking: {}", walking);
    }
}

void AnimationController::SetFlag(bool& flag, std::string_view parameter, bool value) {
    // Looks the animator up afresh, so flags can be set before `Initialize` has run.
    if (auto* target = Object().Get<engine::Animator>()) {
        flag = value;
        target->SetBool(parameter, value);
    }
}

bool AnimationController::Play(Interaction type, Callback onEventFired) {
    if (!EnsureInitialized()) {
        return false;
    }
    currentInteraction = type;
    // An empty callback leaves an earlier one of the same type waiting.
    if (onEventFired) {
        pendingCallbacks[type] = std::move(onEventFired);
    }
    animator->SetTrigger(TriggerOf(type));
    return true;
}

void AnimationController::TriggerPush(Callback onEventFired) {
    Play(Interaction::Push, std::move(onEventFired));
}

void AnimationController::TriggerGrabObject(Callback onEventFired) {
    SetFlag(isGrabbing, "isGrabbing", true);
    Play(Interaction::GrabObject, std::move(onEventFired));
}

void AnimationController::TriggerGrabEnemy(Callback onEventFired) {
    // Only the field is set at once; the animator's `isGrabbingEnemy` bool follows at the action
    // point, with whatever the field holds by then. After a grab and a quick release it is thus
    // set to false.
    isGrabbingEnemy = Play(Interaction::GrabEnemy, [this, onEventFired = std::move(onEventFired)] {
        if (onEventFired) {
            onEventFired();
        }
        SetFlag(isGrabbing, "isGrabbing", false);
        // A release may have come in since the trigger.
        SetFlag(isGrabbingEnemy, "isGrabbingEnemy", isGrabbingEnemy);
    });
}

void AnimationController::TriggerRelease(Callback onEventFired) {
    SetFlag(isGrabbing, "isGrabbing", false);
    SetFlag(isGrabbingEnemy, "isGrabbingEnemy", false);
    Play(Interaction::ReleaseObject, std::move(onEventFired));
}

void AnimationController::TriggerPickup(Callback onEventFired) {
    SetFlag(isCarrying, "isCarrying", true);
    Play(Interaction::Pickup, std::move(onEventFired));
}

void AnimationController::TriggerDrop(Callback onEventFired) {
    SetFlag(isCarrying, "isCarrying", false);
    Play(Interaction::Drop, std::move(onEventFired));
}

void AnimationController::TriggerKill(Callback onEventFired) {
    Play(Interaction::Kill, std::move(onEventFired));
}

void AnimationController::TriggerOpenDoor(Callback onEventFired) {
    if (Play(Interaction::OpenDoor, std::move(onEventFired))) {
        engine::Log::Info("Triggering Open Door Animation");
    }
}

void AnimationController::TriggerCloseDoor(Callback onEventFired) {
    if (Play(Interaction::CloseDoor, std::move(onEventFired))) {
        engine::Log::Info("Triggering Close Door Animation");
    }
}

void AnimationController::TriggerPressButton(Callback onEventFired) {
    Play(Interaction::PressButton, std::move(onEventFired));
}

void AnimationController::TriggerUnpressButton(Callback onEventFired) {
    Play(Interaction::UnpressButton, std::move(onEventFired));
}

void AnimationController::TriggerJump(Callback onEventFired) {
    Play(Interaction::Jump, std::move(onEventFired));
}

// Changes only flags: a callback still waiting stays queued, and the current interaction stays as
// it is.
void AnimationController::LetGoImmediate() {
    SetFlag(isGrabbing, "isGrabbing", false);
    SetFlag(isGrabbingEnemy, "isGrabbingEnemy", false);
    if (isCarrying) {
        SetFlag(isCarrying, "isCarrying", false);
    }
}

void AnimationController::OnAnimationEventTriggered(Interaction type) {
    debugMode.Info(engine::Tint::Plain, "Animation event triggered: {}", engine::NameOf(type));
    OnAnimationEventFired.Raise(type);
    // The callback leaves the map before it runs, so that it can queue another of its own type.
    if (const auto waiting = pendingCallbacks.extract(type)) {
        waiting.mapped()();
    }
}

void AnimationController::OnAnimationStateExited(Interaction type) {
    // While the type's trigger is still set, the state that ends belongs to an earlier request.
    if (type == Interaction::None || type != currentInteraction ||
        (animator && animator->IsTriggerSet(TriggerOf(type)))) {
        return;
    }
    // Cleared before the event is raised, so that a listener can start a new interaction without
    // having it wiped here.
    currentInteraction = Interaction::None;
    OnInteractionAnimationComplete.Raise(type);
    debugMode.Info(engine::Tint::Plain, "Animation completed: {}", engine::NameOf(type));
}

void AnimationController::OnFrame() {
    if (animator) {
        const float seconds = engine::Clock::Get().Delta();
        UpdateRotation(seconds);
        UpdateWalkBlend(seconds);
    }
}

void AnimationController::UpdateRotation(float seconds) {
    const glm::quat rotation = Object().Rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value.
    if (std::abs(glm::dot(rotation, targetRotation)) <= SameRotationDot) {
        // At speed 10 a frame of 0.02 s covers 0.2 of the remaining turn; the cap keeps a frame
        // over 0.1 s from turning past the target.
        const float factor = instantRotation ? 1.0f : std::min(rotationSpeed * seconds, 1.0f);
        Object().SetRotation(glm::normalize(glm::slerp(rotation, targetRotation, factor)));
    }
}

// Critically damped smoothing.
void AnimationController::UpdateWalkBlend(float seconds) {
    const float target = isWalking ? 1.0f : 0.0f;
    // The exact comparison works because arrival assigns the target itself.
    if (blendSpeed == target) {
        return;
    }
    // The floor avoids a division by zero when the damp time is 0.
    const float omega = 2.0f / std::max(0.0001f, blendDampTime);
    const float x = omega * seconds;
    // Approximates exp(-x). With damp time 0.1 and a 0.02 s frame, omega is 20, x is 0.4 and decay
    // about 0.67; on starting to walk from rest, the offset goes from -1 to about -0.94, so the
    // blend reaches about 0.06.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float offset = blendSpeed - target;
    const float drift = (blendVelocity + omega * offset) * seconds;
    const float newOffset = (offset + drift) * decay;

    // A change of sign means the step crossed the target, so it stops there instead of
    // overshooting.
    const bool hasArrived = std::signbit(newOffset) != std::signbit(offset) || std::abs(newOffset) < SettledBlend;
    blendVelocity = hasArrived ? 0.0f : (blendVelocity - omega * drift) * decay;
    blendSpeed = hasArrived ? target : target + newOffset;
    animator->SetFloat("Speed", blendSpeed);
}

} // namespace game
