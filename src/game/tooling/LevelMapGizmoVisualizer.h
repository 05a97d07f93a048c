/*
 * Declares a component that tints grid cells by the flags of their nodes, with a switch for each
 * kind of flag. Its drawing is tied to being enabled, and the map it reads is looked up rather
 * than set.
 */
#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {
class DebugDraw;
}

namespace game {

class LevelMap;

/// A debug drawing of the cells' flags, as coloured tiles.
class LevelMapGizmoVisualizer : public engine::Component {
public:
    static void Describe(engine::Schema<LevelMapGizmoVisualizer>& schema);

    engine::Color GetLitColorByLevel(int litCount) const;
    void DebugLogLitTiles();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Draw(engine::DebugDraw& draw);

    bool showOccupied = true;
    bool showMovableEntity = false;
    bool showLit = false;
    bool showIsTrap = true;
    float gizmoHeight = 0.1f;
    float gizmoAlpha = 0.6f;
    bool showWireframe = true;
    // Drawing takes the alpha from gizmoAlpha, so the fourth number here does not change the
    // tiles.
    engine::Color occupiedColor{1.0f, 0.0f, 0.0f, 0.6f};
    engine::Color movableEntityColor{0.0f, 0.0f, 1.0f, 0.6f};
    engine::Color trapColor{1.0f, 0.0f, 1.0f, 0.6f};
    engine::Ref<LevelMap> levelMap;
};

} // namespace game
