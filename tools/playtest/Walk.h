#pragma once

#include "engine/core/Cell.h"

namespace playtest {

class Session;

/// Walks there by the arrow keys, finding the way anew after each step. Throws a `Failure` when it cannot.
void WalkTo(Session& session, engine::Cell goal);

} // namespace playtest
