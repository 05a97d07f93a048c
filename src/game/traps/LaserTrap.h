#pragma once

#include "game/traps/GridTrapBase.h"

namespace engine {
class LineRenderer;
}

namespace game {

/// A trap that draws a beam along its cells, whether or not it is activated.
class LaserTrap : public TrapSystem::GridTrapBase {
public:
    static void Describe(engine::Schema<LaserTrap>& schema);

private:
    void OnAfterFrame() override;
    void InitializeRenderer() override;
    void OnRendererInitialize() override;
    void OnTrapAreaUpdated(engine::Cell startPos, engine::Cell endPos) override;
    void DrawDebug(engine::DebugDraw& draw) const override;

    engine::Ref<engine::SceneObject> laserOrigin;
    engine::Color laserColor{1.0f, 0.0f, 0.0f, 1.0f};
    float laserWidth = 0.1f;
    float yOffset = 0.5f;

    engine::Ref<engine::LineRenderer> lineRenderer;
};

} // namespace game
