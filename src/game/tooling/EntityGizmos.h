#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {
class DebugDraw;
}

namespace game {

class GridEntityBase;

/// A debug drawing of the entity on its object: its cell, the cells it could step to, and its facing.
class GridEntityGizmo : public engine::Component {
public:
    static void Describe(engine::Schema<GridEntityGizmo>& schema);

protected:
    /// Also gives the player and the crew their colours.
    void OnEnable() override;
    void Watch(GridEntityBase* target);
    void Recolor(glm::vec3 color);

private:
    void OnDisable() override;
    void Draw(engine::DebugDraw& draw) const;

    engine::Color gridPositionColor{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    engine::Color movementZoneColor{1.0f, 1.0f, 0.0f, 0.3f};
    bool showGridPosition = true;
    bool showMovementZone = true;
    bool showDirectionArrow = true;
    float gizmoHeight = 0.1f;
    engine::Ref<GridEntityBase> entity;
};

/// The same for the player, in whichever colours the scene gives it.
class GridCharacterGizmo : public GridEntityGizmo {
public:
    GridCharacterGizmo();
    static void Describe(engine::Schema<GridCharacterGizmo>& schema);

private:
    void OnEnable() override;
};

} // namespace game
