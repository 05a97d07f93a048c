/*
 * Breaks sprites, sliced borders and text into textured quads, in the units of a plane. The shared
 * painter chooses picture sizes from its pixels per unit, and places corners through `Snapped`. A
 * subclass then carries each quad to its target through `Add`: the screen painter into a list of
 * screen vertices, the world painter into a camera pass.
 */
#include "engine/graphics/Painter.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/graphics/Font.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenList.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextLayout.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

/// The world lies on no pixel grid, so its pictures are made a little finer than the screen.
/// The steps spare an object that grows or shrinks a new picture in every frame.
float PixelsPerWorldUnit(const CameraPass& pass, const SceneObject& object) {
    // The zero w makes this a direction, so the camera's position has no part in it. Clip space is
    // two units high, hence half the screen's height.
    const float onScreen = (pass.ViewProjection() * glm::vec4{pass.Up(), 0.0f}).y * Screen::Get().Size().y / 2;
    const float wanted = std::max(1.0f, 1.2f * onScreen * std::abs(object.Scale().y));
    // Rounds up to the next half power of two: 80 becomes about 90.5, and 100 becomes 128. The
    // floor of 1 above keeps the logarithm away from zero.
    return std::exp2(std::ceil(2.0f * std::log2(wanted)) / 2.0f);
}

} // namespace

void Painter::Fill(glm::vec2 centre, glm::vec2 size, Color color) const {
    // Both corners are snapped, rather than one corner and the size, so that rectangles sharing an
    // edge still meet there.
    Add({nullptr, Snapped(centre - size / 2.0f), Snapped(centre + size / 2.0f), color});
}

void Painter::DrawSprite(const Sprite& sprite, glm::vec2 centre, glm::vec2 size, Color color) const {
    size += 2.0f * sprite.Overhang();
    if (sprite.Border()) {
        DrawSliced(sprite, Snapped(centre - size / 2.0f), Snapped(centre + size / 2.0f), color);
        return;
    }
    // The smaller ratio keeps the proportions: a 200 by 100 sprite in a 100 by 100 area is shown
    // at 100 by 50, centred.
    const float fit = std::min(size.x / sprite.Size().x, size.y / sprite.Size().y);
    const glm::vec2 shown = sprite.Size() * fit;
    const glm::vec2 min = Snapped(centre - shown / 2.0f);
    Add({&sprite.TextureAt(fit * pixelsPerUnit), min, Snapped(min + shown), color});
}

void Painter::DrawSliced(const Sprite& sprite, glm::vec2 min, glm::vec2 max, Color color) const {
    const Texture& texture = sprite.TextureAt(pixelsPerUnit);
    const glm::vec2 pixels{texture.Width(), texture.Height()};
    // Whole texels, and at most half the texture, so that opposite rims do not overlap in it.
    const glm::vec2 rimPixels = glm::min(glm::vec2{std::round(*sprite.Border() * pixelsPerUnit)}, pixels / 2.0f);
    const glm::vec2 room = (max - min) / 2.0f;
    // The rim shrinks alike on both axes when the area is small: a rim of 8 in an area 10 by 40
    // becomes 5, which leaves the middle column no width.
    const glm::vec2 rim = glm::min(rimPixels / pixelsPerUnit, std::min(room.x, room.y));
    const std::array<glm::vec2, 4> cuts{min, min + rim, max - rim, max};
    const std::array<glm::vec2, 4> uvs{glm::vec2{0.0f}, rimPixels / pixels, 1.0f - rimPixels / pixels, glm::vec2{1.0f}};
    for (std::size_t y = 0; y < 3; ++y) {
        for (std::size_t x = 0; x < 3; ++x) {
            Add({&texture,
                 {cuts[x].x, cuts[y].y},
                 {cuts[x + 1].x, cuts[y + 1].y},
                 color,
                 {uvs[x].x, uvs[y].y},
                 {uvs[x + 1].x, uvs[y + 1].y}});
        }
    }
}

void Painter::DrawText(const TextLayout& text, glm::vec2 topLeft, float fontSize, Color color) const {
    const float wanted = fontSize * pixelsPerUnit;
    const float pixelSize = std::clamp(std::round(wanted), 1.0f, float{Font::LargestPixelSize});
    // If the size was merely rounded, as from 20.3 to 20, one glyph pixel stays one pixel of the
    // plane and the letter is not resampled. If it was clamped, the glyph is stretched to the
    // wanted size.
    const float unitsPerPixel = std::abs(wanted - pixelSize) <= 0.5f ? 1.0f / pixelsPerUnit : fontSize / pixelSize;
    for (const Letter& letter : text.letters) {
        const glm::vec2 exact = topLeft + letter.position * fontSize;
        const glm::vec2 origin = Snapped(exact);
        // What snapping took away in x picks a glyph drawn with that shift. Where `Snapped`
        // changes nothing, this is 0.
        const int phase = RoundToInt((exact.x - origin.x) * pixelsPerUnit * Font::Phases);
        const Font::Glyph& glyph =
            Font::Get().Find({letter.character, letter.bold, static_cast<int>(pixelSize), std::clamp(phase, -1, 1)});
        Add({glyph.texture, origin + glyph.min * unitsPerPixel, origin + glyph.max * unitsPerPixel,
             letter.color ? *letter.color * Color{1.0f, 1.0f, 1.0f, color.a} : color, glyph.uvMin, glyph.uvMax});
    }
}

void ScreenPainter::Add(const Quad& quad) const {
    const Color color = glm::clamp(quad.color * Color{1.0f, 1.0f, 1.0f, alpha}, 0.0f, 1.0f);
    const auto corner = [&](glm::bvec2 far) {
        return ScreenVertex{toScreen * glm::vec3{glm::mix(quad.min, quad.max, far), 1.0f},
                            glm::mix(quad.uvMin, quad.uvMax, far), color};
    };
    list.AddQuad(quad.texture,
                 {corner({false, false}), corner({false, true}), corner({true, true}), corner({true, false})});
}

glm::vec2 ScreenPainter::Snapped(glm::vec2 point) const {
    const float scale = PixelsPerUnit();
    const glm::vec2 origin = toScreen[2];
    const bool atRest = toScreen[0].x == scale && toScreen[1].y == scale;
    // Rounds in screen pixels, with the plane's offset included. At scale 2 and offset 0.25, 1.2
    // lies at pixel 2.65, goes to 3 and comes back as 1.375. A plane that is being scaled is left
    // alone.
    return atRest ? (glm::floor(point * scale + origin + 0.5f) - origin) / scale : point;
}

WorldPainter::WorldPainter(CameraPass& pass, const SceneObject& object)
    : Painter(PixelsPerWorldUnit(pass, object) * Unit), pass(pass), toWorld(object.WorldMatrix()) {}

Bounds WorldPainter::BoundsOf(const SceneObject& object, glm::vec2 size) {
    return Bounds{{-size / 2.0f, 0.0f}, {size / 2.0f, 0.0f}}.Transformed(object.WorldMatrix());
}

void WorldPainter::Add(const Quad& quad) const {
    const glm::vec2 size = (quad.max - quad.min) * Unit;
    // The first two matrix columns are the object's x and y axes with its scale, so they serve as
    // the quad's edges.
    pass.AddQuad({toWorld * glm::vec4{quad.min * Unit, 0.0f, 1.0f}, toWorld[0] * size.x, toWorld[1] * size.y,
                  quad.color, quad.uvMin, quad.uvMax, quad.texture});
}

} // namespace engine
