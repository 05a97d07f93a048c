#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

namespace engine {

template <class T>
class Schema;

/// The names that all data files share, from "project.json".
struct Project : Service<Project> {
    Project();
    static void Describe(Schema<Project>& schema);

    /// By a name from the palette, or written as "#RRGGBB" or "#RRGGBBAA".
    std::optional<Color> FindColor(std::string_view text) const;

    /// A scene's position here is its build index.
    std::vector<std::string> scenes;
    std::map<std::string, int, std::less<>> layers;
    std::vector<std::string> tags;
    /// Colours that data may use by name.
    std::map<std::string, Color, std::less<>> palette;
};

} // namespace engine
