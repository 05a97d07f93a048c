/*
 * Creates beliefs and puts them into the agent's map under their own names. Range beliefs measure
 * from the agent's current position at every evaluation, while the place they measure to is fixed
 * when they are added.
 */
#include "game/planner/BeliefFactory.h"

#include <glm/geometric.hpp>

#include "engine/scene/SceneObject.h"

namespace game::GOAP {

BeliefFactory::BeliefFactory(const engine::SceneObject& agent, Beliefs& beliefs) : agent(&agent), beliefs(beliefs) {}

void BeliefFactory::AddBelief(const std::string& key, std::function<bool()> condition) {
    Add(AgentBelief::Builder{key}.WithCondition(std::move(condition)).Build());
}

void BeliefFactory::AddLocationBelief(const std::string& key, float distance, glm::vec3 location) {
    // The condition holds a copy of the factory, so it still works after the factory itself is
    // gone.
    Add(AgentBelief::Builder{key}
            .WithCondition([factory = *this, location, distance] { return factory.InRangeOf(location, distance); })
            .WithLocation([location] { return location; })
            .Build());
}

void BeliefFactory::AddLocationBelief(const std::string& key, float distance, const engine::SceneObject& location) {
    AddLocationBelief(key, distance, location.Position());
}

bool BeliefFactory::InRangeOf(glm::vec3 pos, float range) const {
    // The limit is exclusive: with a range of 2, a distance of 1.9 is in range and exactly 2 is
    // not.
    return glm::distance(agent->Position(), pos) < range;
}

void BeliefFactory::Add(AgentBelief belief) {
    std::string key = belief.Name();
    // The map does not replace an existing entry, so a repeated key shows up as a failed
    // insertion.
    engine::Require(beliefs.emplace(std::move(key), std::move(belief)).second, "a belief was added twice");
}

} // namespace game::GOAP
