#include "engine/scene/Project.h"

#include <charconv>

#include "engine/scene/Schema.h"

namespace engine {
namespace {

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    Color color{1.0f};
    for (int channel = 0; text.size() > 1; ++channel, text.remove_prefix(2)) {
        std::uint8_t byte = 0;
        if (std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr != text.data() + 3) {
            return std::nullopt;
        }
        color[channel] = static_cast<float>(byte) / 255.0f;
    }
    return color;
}

} // namespace

Project::Project() {
    Reader reader;
    reader.Read(*Assets::Get().Document("project"), *this);
}

void Project::Describe(Schema<Project>& schema) {
    schema.Setting("scenes", &Project::scenes);
    schema.Setting("layers", &Project::layers).Between(0, LayerCount - 1);
    schema.Setting("tags", &Project::tags);
    schema.Setting("palette", &Project::palette);
}

std::optional<Color> Project::FindColor(std::string_view text) const {
    const auto named = palette.find(text);
    return named == palette.end() ? ParseHexColor(text) : named->second;
}

} // namespace engine
