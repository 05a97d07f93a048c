#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/MaterialProperties.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Assets.h"

namespace engine {

class Texture;
template <class T>
class Schema;

/// How a surface meets what is behind it.
enum class Blend {
    Opaque,
    Transparent,
    Additive,
    /// The surface is not drawn. Its shader instead tints all else that the camera draws above and below it.
    Projected
};
constexpr auto EnumNames(Blend /*value*/) {
    return std::array{"Opaque", "Transparent", "Additive", "Projected"};
}

/// A shader and the values that it is given. It can be copied.
struct Material : Asset {
    static constexpr std::string_view Folder = "materials";
    static void Describe(Schema<Material>& schema);

    /// A material of "assets/materials". Throws a `DataError` when it is missing or broken.
    static std::shared_ptr<Material> Named(const std::string& name);

    bool HasKeyword(std::string_view keyword) const;
    /// The shader sees a keyword that is on as a macro.
    void SetKeyword(std::string_view keyword, bool on);
    /// Whether the two give the same picture.
    bool LooksLike(const Material& other) const;

    Shader shader;
    Color color{1.0f};
    /// Plain white when there is none.
    std::shared_ptr<const Texture> mainTexture;
    MaterialProperties properties;
    std::vector<std::string> keywords;
    Blend blend = Blend::Opaque;
    /// Among surfaces that are not opaque, lower is drawn first, and the farther first among equals.
    int drawOrder = 0;
    /// Drawn over whatever stands in front of it.
    bool onTop = false;
    /// Off for what a projected material must leave alone.
    bool receivesProjection = true;
};

} // namespace engine
