/*
 * Draws one mark on the floor of each cell in the parent trap's extent while that trap is
 * activated. Bounds and drawing both go through ForEachMark, so they agree on which marks exist
 * and where.
 */
#include "game/traps/TrapFootprint.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/graphics/CameraPass.h"
#include "engine/graphics/Mesh.h"
#include "engine/scene/Schema.h"
#include "game/grid/LevelMap.h"
#include "game/traps/GridTrapBase.h"

namespace game {

ENGINE_COMPONENT(TrapFootprint);

void TrapFootprint::Describe(engine::Schema<TrapFootprint>& schema) {
    schema.Extends<Renderer>();
    schema.Setting("mesh", &TrapFootprint::mesh).Required();
    schema.Setting("tint", &TrapFootprint::tint);
}

void TrapFootprint::OnCreate() {
    trap = Object().GetInParents<TrapSystem::GridTrapBase>();
}

// Calls visit with a world matrix per cell, and not at all without a parent trap, a map or a mesh,
// so visitors may dereference mesh unchecked.
template <class Visitor>
void TrapFootprint::ForEachMark(Visitor visit) const {
    const LevelMap* map = trap ? trap->CurrentMap() : nullptr;
    if (map && mesh && trap->IsActivated()) {
        for (const Cell cell : trap->Extent()) {
            // The scale applies before the translation: with a grid scale of 2, the mark of edge 1
            // becomes 2 wide and its position stays unscaled.
            visit(glm::scale(glm::translate(glm::mat4{1.0f}, map->GridToWorld(cell)), glm::vec3{map->GridScale()}));
        }
    }
}

engine::Bounds TrapFootprint::WorldBounds() const {
    // Starts as a point at the object's position, which is the whole result when there are no
    // marks.
    engine::Bounds bounds{Object().Position(), Object().Position()};
    ForEachMark([&](const glm::mat4& place) { bounds = bounds.Including(mesh->GetBounds().Transformed(place)); });
    return bounds;
}

void TrapFootprint::Submit(engine::CameraPass& pass) const {
    ForEachMark([&](const glm::mat4& place) { pass.AddMesh(*mesh, {place, tint}); });
}

} // namespace game
