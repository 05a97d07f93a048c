#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {
class DebugDraw;
}

namespace game {

/// With debug drawing on, shows the cell of the interactable beside it and the cells from which it can be used.
class GridInteractableGizmo : public engine::Component {
public:
    static void Describe(engine::Schema<GridInteractableGizmo>& schema);

private:
    void OnCreate() override;
    void Draw(engine::DebugDraw& draw) const;

    bool showInteractionZone = true;
    bool showGridPosition = true;
    engine::Color zoneColor{0.0f, 1.0f, 0.0f, 0.3f};
    engine::Color gridPositionColor{1.0f, 0.92f, 0.016f, 1.0f};
    float drawingHeight = 0.1f;
};

} // namespace game
