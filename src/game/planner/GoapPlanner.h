#pragma once

#include <memory>

#include "game/planner/AgentBelief.h"
#include "game/planner/IGoapPlanner.h"

namespace game::GOAP {

/// One node of the search tree. The root has neither parent nor action.
struct Node {
    bool IsLeafDead() const { return leaves.empty() && !action; }

    const Node* parent = nullptr;
    AgentAction* action = nullptr;
    /// What is still to be achieved below this node.
    BeliefSet requiredEffects;
    /// Of all the actions from the root down to here.
    float cost = 0.0f;
    /// The children whose own search succeeded, in the order they were found.
    std::vector<std::unique_ptr<Node>> leaves{};
};

/// Plans by a depth-first search backward from the goal, trying the actions in their order.
/// No chain of preconditions may lead back to an action's own effect: the search would never end.
class GoapPlanner : public IGoapPlanner {
public:
    std::optional<ActionPlan> Plan(std::span<AgentAction> actions, std::vector<const AgentGoal*> goals,
                                   const AgentGoal* mostRecentGoal) const override;

    /// Whether one action, with what leads up to it, meets all that `parent` requires. Fills its leaves.
    static bool FindPath(Node& parent, std::span<AgentAction> actions);
};

} // namespace game::GOAP
