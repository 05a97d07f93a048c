#pragma once

#include <functional>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace game {

/// Springs an x and a y towards their goals in game time; subclasses write them out.
/// The first frame takes the default value. The spring completes, and snaps to its goal, once it is slow enough.
class SpringChange : public engine::Component {
public:
    static void Describe(engine::Schema<SpringChange>& schema);

    /// In radians a second.
    SpringChange& SetFrequency(float value);
    /// The spring completes when the sum of its two velocities, rounded, is no greater.
    SpringChange& SetMinimumVelocity(float value);
    SpringChange& SetDampingAmount(float value);

    SpringChange& SetGoalValueX(float x);
    SpringChange& SetGoalValueY(float y);
    SpringChange& SetGoalValue(float x, float y) { return SetGoalValueX(x).SetGoalValueY(y); }
    SpringChange& SetGoalValue(glm::vec3 value) { return SetGoalValue(value.x, value.y); }

    SpringChange& SetCurrentValueX(float x);
    SpringChange& SetCurrentValueY(float y);
    SpringChange& SetCurrentValue(float x, float y) { return SetCurrentValueX(x).SetCurrentValueY(y); }
    SpringChange& SetCurrentValue(glm::vec2 value) { return SetCurrentValue(value.x, value.y); }

    SpringChange& SetDefaultValueX(float x);
    SpringChange& SetDefaultValueY(float y);
    SpringChange& SetDefaultValue(float x, float y) { return SetDefaultValueX(x).SetDefaultValueY(y); }
    SpringChange& SetDefaultValue(glm::vec2 value) { return SetDefaultValue(value.x, value.y); }

    /// The action gets `value` at each completion.
    SpringChange& SetCompletedAction(std::function<void(int)> action, int value);
    SpringChange& DestroyObjectOnComplete();
    SpringChange& DestroyComponentOnComplete();
    SpringChange& DisableObjectOnComplete();
    /// Suspends the three effects above; the action still runs.
    SpringChange& IgnoreCompleteActions(bool setTo);

    /// Punches out to a multiple of the current value and springs back to the default.
    /// Only the return counts as a completion, and its action gets −1.
    SpringChange& Explode(float multiplier);
    SpringChange& Explode(float multiplier, glm::vec3 returnVector);

protected:
    void OnFrame() override;

    /// Stores another choice of property, and reads that property's values.
    template <class Property>
    void ChangeProperty(Property& chosen, Property option) {
        if (chosen != option) {
            chosen = option;
            InitializeValues();
        }
    }

    glm::vec2 defaultValue{};
    glm::vec2 currentValue{};
    bool hasCompleted = false;

private:
    void OnStart() override { InitializeValues(); }
    /// Reads the values of whatever the spring drives.
    virtual void InitializeValues() {}

    void Step(float seconds);
    void Complete();

    /// An axis without a goal is not sprung.
    std::optional<float> goalX;
    std::optional<float> goalY;
    glm::vec2 velocity{};
    float minVelocity = 0.0f;
    float frequency = 10.0f;
    float dampingAmount = 0.6f;
    bool firstChange = true;
    /// Set while punching out.
    std::optional<glm::vec3> returnGoal;

    std::function<void(int)> onComplete;
    int intValue = 0;
    bool destroyObjectOnComplete = false;
    bool destroyComponentOnComplete = false;
    bool disableObjectOnComplete = false;
    bool ignoreDestroys = false;
};

} // namespace game
