#pragma once

#include <map>

#include "engine/core/Ref.h"
#include "game/planner/AgentBelief.h"

namespace engine {
class SceneObject;
}

namespace game::GOAP {

/// An agent's beliefs by name.
using Beliefs = std::map<std::string, AgentBelief, std::less<>>;

/// Fills an agent's beliefs. Each key may be used once.
class BeliefFactory {
public:
    BeliefFactory(const engine::SceneObject& agent, Beliefs& beliefs);

    void AddBelief(const std::string& key, std::function<bool()> condition);
    /// True while the agent is nearer to the place than `distance`.
    void AddLocationBelief(const std::string& key, float distance, glm::vec3 location);
    /// The place is where the object stands now.
    void AddLocationBelief(const std::string& key, float distance, const engine::SceneObject& location);
    bool InRangeOf(glm::vec3 pos, float range) const;

private:
    void Add(AgentBelief belief);

    engine::Ref<const engine::SceneObject> agent;
    Beliefs& beliefs;
};

} // namespace game::GOAP
