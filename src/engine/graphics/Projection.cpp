/*
 * Decides how a projected texture falls on a thing, by comparing the texels under its box with the
 * one under its origin. Things that stand on one spot are settled by that single texel. For
 * others, the texels beneath are searched, first for full cover and then for one shared value.
 */
#include "engine/graphics/Projection.h"

#include <glm/common.hpp>
#include <glm/ext/vector_common.hpp>

#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"

namespace engine {
namespace {

/// How far from its origin, in texels, a thing may reach and still be on one spot.
constexpr float SpotReach = 1.0f;
/// A tile that just fills its texel does not lie under the neighbours.
constexpr float Margin = 0.05f;
// Under linear filtering a sample at 3.2 blends texels 2 and 3, which are those at 3.2 − 0.5 and
// 3.2 + 0.5.
constexpr float FilterReach = 0.5f;

bool Hides(Pixel texel) {
    return texel.a == 255;
}

glm::ivec2 TexelAt(const Texture& texture, glm::vec2 point) {
    // Points beyond the texture take its nearest edge texel.
    return glm::fmin(glm::fmax(point, 0.0f), glm::vec2{texture.Width() - 1, texture.Height() - 1});
}

template <class Test>
bool AllTexels(const Texture& texture, glm::vec2 min, glm::vec2 max, Test test) {
    // Sorted again, since a negative `size` or the margin on a tiny box can swap the two corners.
    const glm::ivec2 first = TexelAt(texture, glm::min(min, max));
    const glm::ivec2 last = TexelAt(texture, glm::max(min, max));
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            if (!test(texture.At(x, y))) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

Coverage Projection::CoverageOf(const Bounds& bounds, glm::vec3 origin) const {
    const Texture* texture = material->mainTexture.get();
    // Written as a negation so that NaN is turned away too. `material` must be set before this is
    // called.
    if (!texture || !(size.x * size.y > 0.0f)) {
        return Coverage::Varied;
    }
    const auto inTexels = [&](glm::vec3 point) {
        return (glm::vec2{point.x, point.z} - corner) / size * glm::vec2{texture->Width(), texture->Height()};
    };
    const glm::vec2 min = inTexels(bounds.min);
    const glm::vec2 max = inTexels(bounds.max);
    const glm::vec2 spot = inTexels(origin);
    const glm::ivec2 own = TexelAt(*texture, spot);
    const Pixel atSpot = texture->At(own.x, own.y);

    // The farthest the box reaches from its origin on either side: from 4.2 to 5.6 around 5 gives
    // 0.8, which is still one spot.
    const glm::vec2 reach = glm::max(spot - min, max - spot);
    if (!LiesOnTheGround(bounds) && glm::max(reach.x, reach.y) <= SpotReach) {
        return Hides(atSpot) ? Coverage::Hidden : Coverage::Even;
    }
    // A tile from 3 to 4 is tested from 3.05 to 3.95, so only texel 3 counts.
    if (AllTexels(*texture, min + Margin, max - Margin, Hides)) {
        return Coverage::Hidden;
    }
    const auto isAsAtSpot = [=](Pixel texel) { return texel == atSpot; };
    const bool isEven =
        AllTexels(*texture, glm::min(min, spot) - FilterReach, glm::max(max, spot) + FilterReach, isAsAtSpot);
    return isEven ? Coverage::Even : Coverage::Varied;
}

} // namespace engine
