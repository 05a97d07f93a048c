/*
 * Runs a damped spring on two axes. OnFrame takes the default value first and on later frames
 * calls Step, which advances the axes that have a goal and calls Complete once the motion is slow
 * enough. Setting a goal clears hasCompleted and so wakes a settled spring. Subclasses fill the
 * values in InitializeValues and write currentValue out after the base OnFrame.
 */
#include "game/effects/SpringChange.h"

#include <cmath>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/scene/Schema.h"
#include "game/effects/DampedSpring.h"

namespace game {

ENGINE_COMPONENT(SpringChange);

void SpringChange::Describe(engine::Schema<SpringChange>& schema) {
    schema.Action("SetGoalValueX", &SpringChange::SetGoalValueX);
    schema.Action("SetGoalValueY", &SpringChange::SetGoalValueY);
    // The template arguments pick one of the overloads that share this name.
    schema.Action<SpringChange&, SpringChange, glm::vec3>("SetGoalValue", &SpringChange::SetGoalValue);
    schema.Action<SpringChange&, SpringChange, float>("Explode", &SpringChange::Explode);
}

SpringChange& SpringChange::SetFrequency(float value) {
    frequency = value;
    return *this;
}

SpringChange& SpringChange::SetMinimumVelocity(float value) {
    minVelocity = value;
    return *this;
}

SpringChange& SpringChange::SetDampingAmount(float value) {
    dampingAmount = value;
    return *this;
}

SpringChange& SpringChange::SetGoalValueX(float x) {
    goalX = x;
    hasCompleted = false;
    return *this;
}

SpringChange& SpringChange::SetGoalValueY(float y) {
    goalY = y;
    hasCompleted = false;
    return *this;
}

SpringChange& SpringChange::SetCurrentValueX(float x) {
    // This wakes nothing: a completed spring stays at rest until it gets a goal.
    currentValue.x = x;
    return *this;
}

SpringChange& SpringChange::SetCurrentValueY(float y) {
    currentValue.y = y;
    return *this;
}

SpringChange& SpringChange::SetDefaultValueX(float x) {
    defaultValue.x = x;
    return *this;
}

SpringChange& SpringChange::SetDefaultValueY(float y) {
    defaultValue.y = y;
    return *this;
}

SpringChange& SpringChange::SetCompletedAction(std::function<void(int)> action, int value) {
    onComplete = std::move(action);
    intValue = value;
    return *this;
}

SpringChange& SpringChange::DestroyObjectOnComplete() {
    destroyObjectOnComplete = true;
    return *this;
}

SpringChange& SpringChange::DestroyComponentOnComplete() {
    destroyComponentOnComplete = true;
    return *this;
}

SpringChange& SpringChange::DisableObjectOnComplete() {
    disableObjectOnComplete = true;
    return *this;
}

SpringChange& SpringChange::IgnoreCompleteActions(bool setTo) {
    ignoreDestroys = setTo;
    return *this;
}

SpringChange& SpringChange::Explode(float multiplier) {
    // Lets a subclass read its property again, so that the punch starts from what is there now.
    InitializeValues();
    return Explode(multiplier, {defaultValue, 0.0f});
}

SpringChange& SpringChange::Explode(float multiplier, glm::vec3 returnVector) {
    // Held back until the punch has settled, when Complete makes it the goal. A current value of 2
    // with a multiplier of 1.5 springs to 3 first; a value of 0 stays at 0.
    returnGoal = returnVector;
    return SetGoalValue(currentValue.x * multiplier, currentValue.y * multiplier);
}

void SpringChange::OnFrame() {
    const float seconds = engine::Clock::Get().Delta();
    if (std::exchange(firstChange, false)) {
        // Overwrites a current value that was set before the first frame; goals set by then are
        // kept and act from the next frame.
        currentValue = defaultValue;
    } else if (!hasCompleted && seconds > 0.0f) { // A spring that cannot move must not pass for one that has settled.
        Step(seconds);
    }
}

void SpringChange::Step(float seconds) {
    // The parameters depend on the length of the frame, so they are worked out anew each time.
    const auto step = DampedSpring::CalcDampedSpringMotionParams(seconds, frequency, dampingAmount);
    if (goalX) {
        DampedSpring::UpdateDampedSpringMotion(currentValue.x, velocity.x, *goalX, step);
    }
    if (goalY) {
        DampedSpring::UpdateDampedSpringMotion(currentValue.y, velocity.y, *goalY, step);
    }
    // With a minimum of 0, a sum of 0.4 rounds to 0 and completes, while 0.6 rounds to 1 and keeps
    // moving.
    if (std::nearbyint(std::abs(velocity.x + velocity.y)) <= minVelocity) {
        SetCurrentValue(goalX.value_or(currentValue.x), goalY.value_or(currentValue.y));
        Complete();
    }
}

void SpringChange::Complete() {
    if (returnGoal) {
        // The exchange empties returnGoal, so the next settling passes this branch and really
        // completes. The return leg also lifts any suspension of the effects.
        SetGoalValue(*std::exchange(returnGoal, std::nullopt));
        ignoreDestroys = false;
        intValue = -1;
        return;
    }
    // Set before the action runs, so that a new goal set by the action clears it again and keeps
    // the spring going.
    hasCompleted = true;
    // Read before the action, so that a change the action makes to the suspension counts only from
    // the next completion.
    const bool hasEffects = !ignoreDestroys;
    // A copy, since the action may set another.
    if (const auto action = onComplete) {
        action(intValue);
    }
    if (hasEffects && destroyComponentOnComplete) {
        Destroy();
    }
    if (hasEffects && destroyObjectOnComplete) {
        Object().Destroy();
    }
    if (hasEffects && disableObjectOnComplete) {
        Object().SetActive(false);
    }
}

} // namespace game
