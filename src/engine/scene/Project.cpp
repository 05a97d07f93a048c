/*
 * Fills the project from its document on construction, using the same Schema and Reader as other
 * data, and looks colours up in it.
 */
#include "engine/scene/Project.h"

#include "engine/core/HexColor.h"
#include "engine/scene/Schema.h"

namespace engine {

Project::Project() {
    Reader reader;
    reader.Read(*Assets::Get().Document("project"), *this);
}

void Project::Describe(Schema<Project>& schema) {
    schema.Setting("scenes", &Project::scenes);
    // Keeps each layer number within the bits of a LayerMask.
    schema.Setting("layers", &Project::layers).Between(0, LayerCount - 1);
    schema.Setting("tags", &Project::tags);
    schema.Setting("palette", &Project::palette);
}

std::optional<Color> Project::FindColor(std::string_view text) const {
    const auto named = palette.find(text);
    // The palette is asked first, so its names win over hex notation.
    return named == palette.end() ? ParseHexColor(text) : named->second;
}

} // namespace engine
