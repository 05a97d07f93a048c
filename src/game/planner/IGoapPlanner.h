#pragma once

#include <optional>
#include <span>
#include <stack>
#include <vector>

namespace game::GOAP {

class AgentAction;
class AgentGoal;

/// A chain of actions that reaches a goal. It points into the tables of the agent it was made for.
struct ActionPlan {
    const AgentGoal* agentGoal = nullptr;
    /// The top is the next to run.
    std::stack<AgentAction*, std::vector<AgentAction*>> actions;
    float totalCost = 0.0f;
};

class IGoapPlanner {
public:
    virtual ~IGoapPlanner() = default;

    /// A plan for the most important goal that is not yet met and can be reached; none, with a warning, if there is
    /// none. Of equally important goals the first wins, but the most recent one, which may be none, gives way.
    virtual std::optional<ActionPlan> Plan(std::span<AgentAction> actions, std::vector<const AgentGoal*> goals,
                                           const AgentGoal* mostRecentGoal) const = 0;
};

} // namespace game::GOAP
