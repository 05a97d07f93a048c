#pragma once

namespace playtest {

class Session;

/// Throws a `Failure` when a world that has settled is in a state that no play should lead to.
/// May run frames, to give a player who can do nothing the time for a menu to appear.
void CheckInvariants(Session& session);

} // namespace playtest
