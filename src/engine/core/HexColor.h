#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

/// From "#RRGGBB" or "#RRGGBBAA"; none for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

} // namespace engine
