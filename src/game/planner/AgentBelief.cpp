/*
 * Builds beliefs and does the set arithmetic that the planner needs. A set holds pointers in the
 * order of their adding, so beliefs must stay where they are while a set refers to them. Two
 * beliefs with the same name are still different members.
 */
#include "game/planner/AgentBelief.h"

#include <algorithm>

namespace game::GOAP {

AgentBelief::Builder& AgentBelief::Builder::WithCondition(std::function<bool()> condition) {
    belief.condition = std::move(condition);
    return *this;
}

AgentBelief::Builder& AgentBelief::Builder::WithLocation(std::function<glm::vec3()> observedLocation) {
    belief.observedLocation = std::move(observedLocation);
    return *this;
}

void BeliefSet::Add(const AgentBelief& belief) {
    // Keeps each belief once, which lets Remove and the emptiness test work without counts.
    if (!Contains(belief)) {
        members.push_back(&belief);
    }
}

void BeliefSet::Add(const BeliefSet& others) {
    members.reserve(members.size() + others.members.size());
    for (const AgentBelief* belief : others.members) {
        Add(*belief);
    }
}

void BeliefSet::Remove(const BeliefSet& others) {
    std::erase_if(members, [&](const AgentBelief* belief) { return others.Contains(*belief); });
}

// A belief without a condition evaluates to false and so stays in the set.
void BeliefSet::RemoveTrue() {
    std::erase_if(members, [](const AgentBelief* belief) { return belief->Evaluate(); });
}

bool BeliefSet::Contains(const AgentBelief& belief) const {
    return std::ranges::find(members, &belief) != members.end();
}

bool BeliefSet::Overlaps(const BeliefSet& others) const {
    return std::ranges::find_first_of(members, others.members) != members.end();
}

// True for an empty set, so the planner treats a goal without desired effects as already met.
bool BeliefSet::AllTrue() const {
    return std::ranges::all_of(members, &AgentBelief::Evaluate);
}

} // namespace game::GOAP
