#pragma once

#include <functional>

#include "game/planner/CountdownTimer.h"
#include "game/planner/IActionStrategy.h"

namespace game::GOAP {

/// Runs a command as it starts.
class RunCommandStrategy : public IActionStrategy {
public:
    explicit RunCommandStrategy(std::function<void()> commandToRun) : commandToRun(std::move(commandToRun)) {}

    bool Complete() const override { return complete; }
    void Start() override;

private:
    std::function<void()> commandToRun;
    bool complete = false;
};

/// Does nothing, and completes with the update that follows `duration` of them; with a duration of 0, as it starts.
class IdleStrategy : public IActionStrategy, public engine::Tracked {
public:
    explicit IdleStrategy(float duration);

    bool Complete() const override { return complete; }
    void Start() override { timer.Start(); }
    void Update(float deltaTime) override { timer.Tick(deltaTime); }

private:
    CountdownTimer timer;
    bool complete = false;
};

} // namespace game::GOAP
