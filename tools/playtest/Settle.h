#pragma once

namespace playtest {

class Session;

/// Runs frames until all that an input has set going is over, or the game is paused. Throws a `Failure` after 30
/// seconds.
void Settle(Session& session);

} // namespace playtest
