/*
 * Names the fields that a material's data may set, loads materials by name, switches keywords, and
 * compares two materials by value. The main texture and the keywords are not among the settings.
 */
#include "engine/graphics/Material.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/Schema.h"

namespace engine {

void Material::Describe(Schema<Material>& schema) {
    schema.Setting("shader", &Material::shader);
    schema.Setting("color", &Material::color);
    schema.Setting("properties", &Material::properties);
    schema.Setting("blend", &Material::blend);
    schema.Setting("drawOrder", &Material::drawOrder).Between(-1000, 1000);
    schema.Setting("onTop", &Material::onTop);
    schema.Setting("receivesProjection", &Material::receivesProjection);
}

std::shared_ptr<Material> Material::Named(const std::string& name) {
    return LoadAsset<Material>(name);
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

void Material::SetKeyword(std::string_view keyword, bool on) {
    // Erasing first keeps this keyword from being listed twice. Switching it on again moves it to
    // the end.
    std::erase(keywords, keyword);
    if (on) {
        keywords.emplace_back(keyword);
    }
}

bool Material::LooksLike(const Material& other) const {
    const auto look = [](const Material& of) {
        // The tuple holds references, so nothing is copied. Textures compare by pointer: two with
        // equal pixels still count as different.
        return std::tie(of.color, of.mainTexture, of.blend, of.drawOrder, of.onTop, of.receivesProjection, of.shader,
                        of.keywords, of.properties);
    };
    return this == &other || look(*this) == look(other);
}

} // namespace engine
