/*
 * Forwards each turn's step to an action's strategy and assembles actions through a chained
 * builder. Build moves the finished action out, so a builder serves for one action.
 */
#include "game/planner/AgentAction.h"

namespace game::GOAP {

void AgentAction::Update() {
    // A strategy that cannot perform now is skipped for this step, not stopped.
    if (strategy->CanPerform()) {
        strategy->Update(1.0f);
    }
}

AgentAction::Builder::Builder(std::string name) {
    action.name = std::move(name);
    action.cost = 1.0f;
}

AgentAction::Builder& AgentAction::Builder::WithCost(float cost) {
    action.cost = cost;
    return *this;
}

AgentAction::Builder& AgentAction::Builder::WithStrategy(std::unique_ptr<IActionStrategy> strategy) {
    action.strategy = std::move(strategy);
    return *this;
}

AgentAction::Builder& AgentAction::Builder::UseTurn(bool useTurn) {
    action.useTurn = useTurn;
    return *this;
}

// The set keeps the belief's address, so the belief has to outlive the action.
AgentAction::Builder& AgentAction::Builder::AddPrecondition(const AgentBelief& belief) {
    action.preconditions.Add(belief);
    return *this;
}

AgentAction::Builder& AgentAction::Builder::AddEffect(const AgentBelief& belief) {
    action.effects.Add(belief);
    return *this;
}

} // namespace game::GOAP
