#pragma once

#include "game/traps/GridTrapBase.h"

namespace engine {
class ParticleEffect;
}

namespace game {

/// A leak whose reach changes by one cell with every update while the gas flows. Crew do not know to avoid it.
/// Flowing and being activated are two states, which agree when `startActive` and `requiresActivation` differ.
class GasPipeTrap : public TrapSystem::GridTrapBase {
public:
    static void Describe(engine::Schema<GasPipeTrap>& schema);

    static constexpr int MinSpreadRadius = 0;
    int MaxSpreadRadius() const { return TrapLengthInTiles(); }

    std::vector<engine::Cell> GetCoveredTiles() const override { return WalkLine(currentSpreadRadius, true); }

    /// The gas starts to flow, from a reach of 0.
    void Activate() override;
    void Deactivate() override;
    void ToggleTrap();

private:
    void OnAfterFrame() override;
    void InitializeRenderer() override;
    void OnRendererInitialize() override;
    void OnTrapAreaUpdated(engine::Cell startPos, engine::Cell endPos) override;
    void UpdateTrapArea() override;
    bool IsValidTarget(const MoveableGridEntityBase& entity) const override;
    void DrawDebug(engine::DebugDraw& draw) const override;

    void StartFlow();
    void UpdateSpreadProgression();
    void ShowReach();
    glm::vec3 OriginPosition() const;

    bool startActive = false;
    /// Once shrunk to nothing it grows again; otherwise the trap deactivates.
    bool loopCycle = true;
    /// Only for the debug drawing.
    engine::Color gasColor{0.5f, 1.0f, 0.3f, 0.5f};
    float gasHeight = 0.5f;
    engine::Ref<engine::SceneObject> gasOrigin;
    /// At full length it shrinks back; otherwise it stays.
    bool backAndForth = false;

    int currentSpreadRadius = MinSpreadRadius;
    bool isExpanding = true;
    /// Whether the gas flows.
    bool isActive = false;
    engine::Ref<engine::ParticleEffect> gasParticleSystem;
};

} // namespace game
