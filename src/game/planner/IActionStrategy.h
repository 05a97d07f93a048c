#pragma once

namespace game::GOAP {

/// The behaviour of an action. One object serves every run of its action, so `Start` resets what it needs.
class IActionStrategy {
public:
    virtual ~IActionStrategy() = default;

    virtual bool CanPerform() const { return true; }
    virtual bool Complete() const = 0;
    /// Whether it has ended short of what the rest of the plan builds on.
    virtual bool Failed() const { return false; }

    virtual void Start() {}
    virtual void Update(float /*deltaTime*/) {}
    virtual void Stop() {}
};

} // namespace game::GOAP
