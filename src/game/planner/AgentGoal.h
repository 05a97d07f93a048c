/*
 * Pairs a set of wanted beliefs with a priority, which the planner reads afresh each time it
 * plans. Goals are assembled through the builder, whose Build moves the result out and so is
 * called once.
 */
#pragma once

#include "game/planner/AgentBelief.h"

namespace game::GOAP {

/// Beliefs that an agent wants to be true, and how much it wants that.
class AgentGoal {
public:
    class Builder;

    const std::string& Name() const { return name; }
    float Priority() const { return priority; }
    // A new value counts from the next planning on; a plan already made is not changed.
    void SetPriority(float value) { priority = value; }
    const BeliefSet& DesiredEffects() const { return desiredEffects; }

private:
    std::string name;
    float priority = 0.0f;
    BeliefSet desiredEffects;
};

class AgentGoal::Builder {
public:
    explicit Builder(std::string name) { goal.name = std::move(name); }

    Builder& WithPriority(float priority) {
        goal.priority = priority;
        return *this;
    }
    // Stores the address only, so the belief has to outlive the goal.
    Builder& WithDesiredEffect(const AgentBelief& belief) {
        goal.desiredEffects.Add(belief);
        return *this;
    }
    AgentGoal Build() { return std::move(goal); }

private:
    AgentGoal goal;
};

} // namespace game::GOAP
