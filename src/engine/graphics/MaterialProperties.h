#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

class Data;
class Reader;

/// Named values for a shader's uniforms. A colour is a vector, and a float is a vector's first number.
class MaterialProperties {
public:
    /// A record of numbers, colours and lists of four.
    static MaterialProperties Read(const Data& data, Reader& reader);

    void Set(std::string_view name, glm::vec4 value);
    void Set(std::string_view name, float value) { Set(name, glm::vec4{value, 0.0f, 0.0f, 0.0f}); }
    std::optional<glm::vec4> Find(std::string_view name) const;

    bool operator==(const MaterialProperties&) const = default;

private:
    std::map<std::string, glm::vec4, std::less<>> values;
};

} // namespace engine
