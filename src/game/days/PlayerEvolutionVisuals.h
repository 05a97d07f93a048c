#pragma once

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Component.h"

namespace engine {
class Mesh;
class MeshRenderer;
} // namespace engine

namespace game {

/// What the monster looks like once it has so many abilities.
struct EvolutionStage : engine::Asset {
    static constexpr std::string_view Folder = "stages";
    static void Describe(engine::Schema<EvolutionStage>& schema);

    int requiredAbilityCount = 1;
    std::shared_ptr<engine::Mesh> newMesh;
};

/// Changes the player's body as it wins abilities.
class PlayerEvolutionVisuals : public engine::Component {
public:
    static void Describe(engine::Schema<PlayerEvolutionVisuals>& schema);

    /// Applies the last listed stage whose requirement is met.
    void CheckForEvolution(int abilityCount) const;
    void ApplyEvolutionStage(int stageIndex) const;

private:
    void OnStart() override;

    std::vector<engine::Ref<engine::MeshRenderer>> skinnedMeshRenderers;
    std::vector<std::shared_ptr<EvolutionStage>> evolutionStages;
    engine::LogChannel debugMode{"Player Evolution"};
};

} // namespace game
