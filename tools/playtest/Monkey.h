#pragma once

namespace playtest {

class Session;

enum class Roaming {
    Anywhere,
    /// Never leaves the level by the pause menu or the end screen: it resumes play, or restarts the level.
    StaysInPlay,
};

/// Makes so many random inputs, and checks the invariants whenever things have settled. It cannot quit the game.
void RunMonkey(Session& session, int inputs, Roaming roaming);

} // namespace playtest
