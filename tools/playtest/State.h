#pragma once

#include <nlohmann/json_fwd.hpp>

namespace playtest {

/// What the game looks like now; README.md tells the members.
nlohmann::json ReadState();

} // namespace playtest
