#pragma once

namespace playtest {

class Session;

/// Whether all that an input has set going is over, or the game is paused.
bool IsSettled();
/// Runs frames until then. Throws a `Failure` that names what is still going on after 30 seconds.
void Settle(Session& session);

} // namespace playtest
