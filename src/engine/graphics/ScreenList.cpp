/*
 * Gathers screen triangles into one vertex list, cut into batches that each cover a run of
 * vertices with the same texture.
 */
#include "engine/graphics/ScreenList.h"

namespace engine {

void ScreenList::AddTriangle(const Texture* texture, const ScreenVertex& a, const ScreenVertex& b,
                             const ScreenVertex& c) {
    // Only the last batch may grow, since merging with an earlier one would change the blending
    // order: textures A, B, A make three batches.
    if (batches.empty() || batches.back().look.texture != texture) {
        batches.push_back({{.texture = texture}, vertices.size()});
    }
    for (const ScreenVertex* corner : {&a, &b, &c}) {
        vertices.push_back({.position = {corner->position, 0.0f}, .color = corner->color, .uv = corner->uv});
        ++batches.back().count;
    }
}

void ScreenList::AddQuad(const Texture* texture, const std::array<ScreenVertex, 4>& corners) {
    AddTriangle(texture, corners[0], corners[1], corners[2]);
    AddTriangle(texture, corners[0], corners[2], corners[3]);
}

void ScreenList::Clear() {
    batches.clear();
    vertices.clear();
}

} // namespace engine
