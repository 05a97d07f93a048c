/*
 * Implements the strategies that run a command at once or wait for a timer.
 */
#include "game/planner/Strategies.h"

namespace game::GOAP {

void RunCommandStrategy::Start() {
    commandToRun();
    complete = true;
}

IdleStrategy::IdleStrategy(float duration) : timer(duration) {
    // The timer raises its start event before any stop, so a duration of 0 still ends up complete.
    timer.OnTimerStart.Add(this, [this] { complete = false; });
    timer.OnTimerStop.Add(this, [this] { complete = true; });
}

} // namespace game::GOAP
