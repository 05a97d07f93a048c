#pragma once

#include <memory>

#include "game/planner/AgentBelief.h"
#include "game/planner/IActionStrategy.h"

namespace game::GOAP {

/// One thing an agent can do. Only the planner reads its preconditions: nothing tests them when it runs.
class AgentAction {
public:
    class Builder;

    const std::string& Name() const { return name; }
    float Cost() const { return cost; }
    /// Whether completing it ends the agent's turn.
    bool UseTurn() const { return useTurn; }
    const BeliefSet& Preconditions() const { return preconditions; }
    const BeliefSet& Effects() const { return effects; }

    bool Complete() const { return strategy->Complete(); }
    bool Failed() const { return strategy->Failed(); }
    void Start() { strategy->Start(); }
    /// Advances the strategy by a step of 1: durations are counted in turns, never in seconds.
    void Update();
    void Stop() { strategy->Stop(); }

private:
    std::string name;
    float cost = 0.0f;
    bool useTurn = true;
    BeliefSet preconditions;
    BeliefSet effects;
    std::unique_ptr<IActionStrategy> strategy;
};

class AgentAction::Builder {
public:
    /// The cost is 1 unless given.
    explicit Builder(std::string name);

    Builder& WithCost(float cost);
    Builder& WithStrategy(std::unique_ptr<IActionStrategy> strategy);
    Builder& UseTurn(bool useTurn);
    Builder& AddPrecondition(const AgentBelief& belief);
    Builder& AddEffect(const AgentBelief& belief);
    AgentAction Build() { return std::move(action); }

private:
    AgentAction action;
};

} // namespace game::GOAP
