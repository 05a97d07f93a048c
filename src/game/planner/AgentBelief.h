#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace game::GOAP {

/// One named fact about the world, evaluated anew on every query. Plans ask often, so conditions have to be cheap.
class AgentBelief {
public:
    class Builder;

    const std::string& Name() const { return name; }
    bool Evaluate() const { return condition && condition(); }
    glm::vec3 Location() const { return observedLocation ? observedLocation() : glm::vec3{}; }

private:
    std::string name;
    std::function<bool()> condition;
    std::function<glm::vec3()> observedLocation;
};

class AgentBelief::Builder {
public:
    explicit Builder(std::string name) { belief.name = std::move(name); }

    Builder& WithCondition(std::function<bool()> condition);
    Builder& WithLocation(std::function<glm::vec3()> observedLocation);
    AgentBelief Build() { return std::move(belief); }

private:
    AgentBelief belief;
};

/// A few beliefs, told apart by identity.
class BeliefSet {
public:
    void Add(const AgentBelief& belief);
    void Add(const BeliefSet& others);
    void Remove(const BeliefSet& others);
    /// Leaves those that are false now.
    void RemoveTrue();

    bool IsEmpty() const { return members.empty(); }
    bool Contains(const AgentBelief& belief) const;
    bool Overlaps(const BeliefSet& others) const;
    bool AllTrue() const;

private:
    std::vector<const AgentBelief*> members;
};

} // namespace game::GOAP
