/*
 * Counts steps up to a length and raises the stop event, then keeps counting from zero until
 * paused.
 */
#include "game/planner/CountdownTimer.h"

namespace game {

void CountdownTimer::Start() {
    startTimer = true;
    currentTime = 0.0f;
    OnTimerStart.Raise();
    if (totalTime == 0.0f) {
        OnTimerStop.Raise();
    }
}

void CountdownTimer::Tick(float deltaTime) {
    if (!startTimer) {
        return;
    }
    if (currentTime < totalTime) {
        currentTime += deltaTime;
    } else {
        // With a length of 2 and steps of 1, two ticks fill the count and the third gets here.
        currentTime = 0.0f;
        OnTimerStop.Raise();
    }
}

} // namespace game
