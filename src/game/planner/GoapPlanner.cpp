/*
 * Picks the most urgent unmet goal for which a chain of actions is found. FindPath grows a tree
 * backward from the goal, each child requiring what its action leaves open plus that action's
 * preconditions. FollowCheapestLeaves then walks the tree into a stack.
 */
#include "game/planner/GoapPlanner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/planner/AgentAction.h"
#include "game/planner/AgentGoal.h"

namespace game::GOAP {
namespace {

// Only settles near ties: a most recent goal of priority 1 counts as 0.99, behind another of 1 but
// ahead of one of 0.98.
constexpr float RepetitionPenalty = 0.01f;

ActionPlan FollowCheapestLeaves(const AgentGoal& goal, const Node& root) {
    ActionPlan plan;
    plan.agentGoal = &goal;
    for (const Node* node = &root; !node->leaves.empty();) {
        node = std::ranges::min_element(node->leaves, {}, &Node::cost)->get();
        // The walk starts at the action nearest the goal, so the deepest one, which has to run
        // first, ends up on top.
        plan.actions.push(node->action);
        plan.totalCost = node->cost;
    }
    return plan;
}

} // namespace

std::optional<ActionPlan> GoapPlanner::Plan(std::span<AgentAction> actions, std::vector<const AgentGoal*> goals,
                                            const AgentGoal* mostRecentGoal) const {
    std::erase_if(goals, [](const AgentGoal* goal) { return goal->DesiredEffects().AllTrue(); });
    std::ranges::stable_sort(goals, std::greater{}, [=](const AgentGoal* goal) {
        return goal->Priority() - (goal == mostRecentGoal ? RepetitionPenalty : 0.0f);
    });
    for (const AgentGoal* goal : goals) {
        Node root{.requiredEffects = goal->DesiredEffects()};
        if (FindPath(root, actions) && !root.IsLeafDead()) {
            return FollowCheapestLeaves(*goal, root);
        }
    }
    engine::Log::Warning("No plans");
    return std::nullopt;
}

bool GoapPlanner::FindPath(Node& parent, std::span<AgentAction> actions) {
    for (AgentAction& action : actions) {
        parent.requiredEffects.RemoveTrue();
        // Everything required already holds, so the chain can start here and this node needs no
        // leaves.
        if (parent.requiredEffects.IsEmpty()) {
            return true;
        }
        if (!parent.requiredEffects.Overlaps(action.Effects())) {
            continue;
        }

        // A copy, so that the next sibling starts from the parent's own requirements.
        BeliefSet remaining = parent.requiredEffects;
        remaining.Remove(action.Effects());
        remaining.Add(action.Preconditions());
        auto child = std::make_unique<Node>(Node{&parent, &action, remaining, parent.cost + action.Cost()});
        if (FindPath(*child, actions)) {
            parent.leaves.push_back(std::move(child));
            // The child's search has provided for the preconditions. If the goal needs A and the
            // action gives A but needs B, this goes from {B} to empty, and no further actions are
            // tried.
            remaining.Remove(action.Preconditions());
        }
        if (remaining.IsEmpty()) {
            return true;
        }
    }
    return false;
}

} // namespace game::GOAP
