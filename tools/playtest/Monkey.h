#pragma once

namespace playtest {

class Session;

/// Makes so many random inputs, and checks the invariants whenever things have settled. It cannot quit the game.
void RunMonkey(Session& session, int inputs);

} // namespace playtest
