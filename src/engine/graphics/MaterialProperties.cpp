/*
 * Keeps named values as vectors of four, so that numbers and colours from a data record can be
 * stored, found and compared alike.
 */
#include "engine/graphics/MaterialProperties.h"

#include "engine/scene/Reader.h"

namespace engine {

MaterialProperties MaterialProperties::Read(const Data& data, Reader& reader) {
    MaterialProperties properties;
    for (const Data& member : data.Members()) {
        if (member.Is(Data::Kind::Number)) {
            properties.Set(member.Key(), member.Float());
        } else {
            // Whatever is not a plain number must be readable as a colour.
            properties.Set(member.Key(), reader.As<Color>(member));
        }
    }
    return properties;
}

void MaterialProperties::Set(std::string_view name, glm::vec4 value) {
    // A later value replaces an earlier one of the same name.
    values.insert_or_assign(std::string{name}, value);
}

std::optional<glm::vec4> MaterialProperties::Find(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? std::nullopt : std::optional{found->second};
}

} // namespace engine
