/*
 * Builds small agents from tables of letters and compares the plan, printed as text, with an
 * expected string. Agent turns the rows into beliefs, actions and goals, and its Plan hands them
 * to GoapPlanner and spells out the result. The conditions read the agent's facts when evaluated,
 * so a test may change the facts between plans. The last two tests use a location belief and an
 * idling action without the planner.
 */
#include <algorithm>

#include "game/planner/AgentAction.h"
#include "game/planner/AgentGoal.h"
#include "game/planner/BeliefFactory.h"
#include "game/planner/GoapPlanner.h"
#include "game/planner/Strategies.h"
#include "support/TestWorld.h"

namespace game::GOAP {
namespace {

struct ActionRow {
    std::string name;
    std::string needs;
    std::string gives;
    float cost = 1.0f;
};

struct GoalRow {
    std::string wants;
    float priority = 1.0f;
};

/// An agent whose beliefs are the letters A to E.
struct Agent {
    // Beliefs come first because the builders fetch them with at, which throws for a letter
    // without a belief.
    Agent(const std::vector<ActionRow>& actionRows, const std::vector<GoalRow>& goalRows) {
        BeliefFactory factory{engine::Scene::Get().Create("Agent"), beliefs};
        for (const char letter : std::string_view{"ABCDE"}) {
            // The lambda keeps a pointer to this agent, so an Agent must stay where it was
            // constructed; a copy would still read the first one's facts.
            factory.AddBelief({letter}, [this, letter] { return facts.find(letter) != std::string::npos; });
        }
        for (const ActionRow& row : actionRows) {
            AgentAction::Builder builder{row.name};
            std::ranges::for_each(row.needs, [&](char letter) { builder.AddPrecondition(beliefs.at({letter})); });
            std::ranges::for_each(row.gives, [&](char letter) { builder.AddEffect(beliefs.at({letter})); });
            actions.push_back(builder.WithCost(row.cost).Build());
        }
        for (const GoalRow& row : goalRows) {
            AgentGoal::Builder builder{row.wants};
            std::ranges::for_each(row.wants, [&](char letter) { builder.WithDesiredEffect(beliefs.at({letter})); });
            goals.push_back(builder.WithPriority(row.priority).Build());
        }
    }

    /// The actions in running order, then the total cost.
    std::string Plan(const AgentGoal* mostRecent = nullptr) {
        std::vector<const AgentGoal*> candidates;
        for (const AgentGoal& goal : goals) {
            candidates.push_back(&goal);
        }
        std::optional<ActionPlan> plan = GoapPlanner{}.Plan(actions, candidates, mostRecent);
        if (!plan) {
            return "none";
        }
        std::string text;
        // The top of the stack runs first, and printing empties it. The g format below then writes
        // a cost of 4.0 as 4.
        for (; !plan->actions.empty(); plan->actions.pop()) {
            text += plan->actions.top()->Name() + " ";
        }
        return fmt::format("{}{:g}", text, plan->totalCost);
    }

    std::string facts;
    Beliefs beliefs;
    std::vector<AgentAction> actions;
    std::vector<AgentGoal> goals;
};

// In the first case A needs B and B needs C, so the plan runs c, b, a and costs 1 + 2 + 1 = 4.
TEST(Planner, SearchesBackwardFromTheGoal) {
    const struct {
        const char* what;
        std::vector<ActionRow> actions;
        std::string wants, facts, plan;
    } cases[] = {
        {"deepest first", {{"a", "B", "A"}, {"b", "C", "B", 2}, {"c", "", "C"}}, "A", "", "c b a 4"},
        {"a true precondition needs no action", {{"a", "B", "A"}, {"b", "", "B"}}, "A", "B", "a 1"},
        {"the first that suffices, even if dearer", {{"dear", "", "A", 5}, {"cheap", "", "A"}}, "A", "", "dear 5"},
        {"a dead end is passed over", {{"stuck", "E", "A"}, {"a", "", "A"}}, "A", "", "a 1"},
        {"two halves make no whole", {{"a", "", "A"}, {"b", "", "B"}}, "AB", "", "none"},
        {"a precondition covers the rest", {{"a", "B", "A"}, {"b", "", "B"}}, "AB", "", "b a 2"},
        {"a cheaper partial leaf wins", {{"a", "", "A"}, {"both", "", "AB", 3}}, "AB", "", "both a 4"},
        {"of equal leaves the first", {{"a", "", "A"}, {"both", "", "AB"}}, "AB", "", "both a 2"},
        {"a met goal is not planned", {{"a", "", "A"}}, "A", "A", "none"},
    };
    for (const auto& [what, actions, wants, facts, plan] : cases) {
        // A new world for each case starts the log afresh, so one failed plan counts as exactly 1.
        const TestWorld world;
        Agent agent{actions, {{wants}}};
        agent.facts = facts;
        EXPECT_EQ(agent.Plan(), plan) << what;
        EXPECT_EQ(world.Logged("No plans"), plan == "none" ? 1 : 0) << what;
    }
}

TEST(Planner, TakesTheMostImportantReachableGoalAndVariesAmongEquals) {
    const TestWorld world;
    // Nothing gives E, so its goal is passed over in spite of priority 9. C at 1.25 beats the
    // goals at 1 even as the most recent one. Once C is a fact, A comes first, or B if A was the
    // most recent.
    Agent agent{{{"a", "", "A"}, {"b", "", "B"}, {"c", "", "C"}}, {{"A"}, {"B"}, {"C", 1.25f}, {"E", 9.0f}}};
    EXPECT_EQ(agent.Plan(&agent.goals[2]), "c 1");
    agent.facts = "C";
    EXPECT_EQ(agent.Plan(), "a 1");
    EXPECT_EQ(agent.Plan(&agent.goals.front()), "b 1");
}

TEST(Planner, LocationBeliefFollowsTheAgentButNotThePlace) {
    const TestWorld world{R"({"name": "Agent"}, {"name": "Desk", "position": [3, 0, 0]})"};
    Beliefs beliefs;
    BeliefFactory{world.Named("Agent"), beliefs}.AddLocationBelief("AtDesk", 3.0f, world.Named("Desk"));
    // The belief keeps the place at x = 3, so moving the desk onto the agent changes nothing: a
    // distance of 3 is not within range 3, while 2.5 is.
    world.Named("Desk").SetPosition({});
    EXPECT_FALSE(beliefs.at("AtDesk").Evaluate());
    world.Named("Agent").SetPosition({0.5f, 0.0f, 0.0f});
    EXPECT_TRUE(beliefs.at("AtDesk").Evaluate());
    EXPECT_THAT(beliefs.at("AtDesk").Location(), IsNear({3.0f, 0.0f, 0.0f}));
}

TEST(Planner, IdlingIsCountedInUpdatesAndBeginsAnewWithEachStart) {
    for (const auto& [length, updates] : {std::pair{0.0f, 0}, {1.0f, 2}, {2.0f, 3}}) {
        AgentAction idle = AgentAction::Builder{"Idle"}.WithStrategy(std::make_unique<IdleStrategy>(length)).Build();
        for (int run = 0; run < 2; ++run) {
            int count = 0;
            // The limit of 9 ends the loop if the action never completes; the second run shows
            // that Start resets the count.
            for (idle.Start(); !idle.Complete() && count < 9; ++count) {
                idle.Update();
            }
            EXPECT_EQ(count, updates);
        }
    }
}

} // namespace
} // namespace game::GOAP
