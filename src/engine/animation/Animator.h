#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/StateMachine.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays a state machine over the rigid parts below its object, in game time.
/// However long a frame is, every state and clip event that falls into it comes to pass, in order.
/// Naming a parameter that the machine lacks logs an error.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    bool GetBool(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    /// A trigger stays set until a transition takes it. Of several, the one set longest ago is served first.
    void SetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    /// Empty without a machine.
    std::string_view StateName() const;

    /// For the engine to call.
    void Advance(float seconds);

private:
    using State = StateMachine::State;
    using Transition = StateMachine::Transition;

    void OnCreate() override;

    const State& Current() const { return machine->states[current]; }
    bool IsRunning() const { return IsActiveAndEnabled() && !IsBeingDestroyed(); }
    std::optional<std::size_t> FindParameter(std::string_view name, ParameterKind kind) const;
    float ValueOf(std::optional<std::size_t> parameter) const;
    void SetValue(std::optional<std::size_t> parameter, float value);

    const Transition* FindOpenTransition(std::optional<std::size_t> trigger) const;
    void TakeOpenTransitions();
    void Take(const Transition& transition);
    void Enter(std::size_t state);
    void PlayUntil(double seconds);
    void CallDueEvents();

    PartPose PoseOf(std::size_t part) const;
    void ShowPose();

    std::shared_ptr<const StateMachine> machine;

    std::vector<float> values;
    std::vector<std::size_t> setTriggers;
    /// By state.
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> behaviours;
    std::vector<RigidPart> parts;
    /// The pose that the last state left behind.
    std::vector<PartPose> fadeOrigin;

    std::size_t current = 0;
    double timeInState = 0.0;
    float fade = 0.0f;
    /// Counts on through the passes of a loop.
    std::size_t eventsCalled = 0;
    bool hasBegun = false;
    bool transitionsMayOpen = true;
    bool poseIsFinal = false;
};

} // namespace engine
