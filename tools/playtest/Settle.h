#pragma once

namespace playtest {

class Session;

/// Whether all that an input has set going is over.
bool IsSettled();
/// Runs frames until then, or until the game is paused. Throws a `Failure` after 30 seconds.
void Settle(Session& session);

} // namespace playtest
