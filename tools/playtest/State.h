#pragma once

#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Geometry.h"

namespace playtest {

/// What the game looks like now; README.md tells the members.
nlohmann::json ReadState();

/// The middle of each widget that can be worked now, by its object's name, in pixels from the lower left.
std::map<std::string, glm::vec2> ReachableWidgets();

} // namespace playtest
