#pragma once

#include "engine/core/Event.h"

namespace game {

/// Counts the steps it is given, over and over.
class CountdownTimer {
public:
    explicit CountdownTimer(float totalTime) : totalTime(totalTime) {}

    engine::Event<> OnTimerStart;
    /// With the tick after the one that has filled the count; for a length of 0, also as it starts.
    engine::Event<> OnTimerStop;

    float TimeLeft() const { return totalTime - currentTime; }

    void Start();
    /// Begins again from zero.
    void Resume() { Start(); }
    void Pause() { startTimer = false; }
    void Tick(float deltaTime);

private:
    float totalTime;
    float currentTime = 0.0f;
    bool startTimer = false;
};

} // namespace game
