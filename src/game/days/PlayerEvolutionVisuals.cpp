/*
 * Swaps the meshes of the player's renderers as the number of unlocked abilities grows. Each
 * OnAbilityUnlocked event leads to a fresh count, CheckForEvolution turns the count into a stage
 * index, and ApplyEvolutionStage puts that stage's mesh on every renderer that is set. No current
 * stage is remembered, so the same mesh may be applied again.
 */
#include "game/days/PlayerEvolutionVisuals.h"

#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Schema.h"
#include "game/abilities/PlayerAbilities.h"
#include "game/days/AbilityUnlockManager.h"

namespace game {

ENGINE_COMPONENT(PlayerEvolutionVisuals);

void EvolutionStage::Describe(engine::Schema<EvolutionStage>& schema) {
    schema.Setting("requiredAbilityCount", &EvolutionStage::requiredAbilityCount).AtLeast(0);
    schema.Setting("newMesh", &EvolutionStage::newMesh);
}

void PlayerEvolutionVisuals::Describe(engine::Schema<PlayerEvolutionVisuals>& schema) {
    schema.Requires<PlayerAbilities>();
    schema.Setting("skinnedMeshRenderers", &PlayerEvolutionVisuals::skinnedMeshRenderers);
    schema.Setting("evolutionStages", &PlayerEvolutionVisuals::evolutionStages);
    schema.Setting("debugMode", &PlayerEvolutionVisuals::debugMode);
}

void PlayerEvolutionVisuals::OnStart() {
    const engine::Ref<PlayerAbilities> playerAbilities = Object().Get<PlayerAbilities>();
    if (!playerAbilities) {
        engine::Log::Error("[PlayerEvolutionVisuals] No PlayerAbilities component found on player!");
        return;
    }
    // The new ability is already in the list when this runs, so the first unlock gives a count of
    // 1. The lambda holds its own copy of the reference, since the local one ends with OnStart.
    SkillTree::AbilityUnlockManager::OnAbilityUnlocked.Add(this, [this, playerAbilities](const Ability& /*ability*/) {
        CheckForEvolution(static_cast<int>(playerAbilities->unlockedAbilities.size()));
    });
}

void PlayerEvolutionVisuals::CheckForEvolution(int abilityCount) const {
    // Searches from the back, so stages belong in rising order of requirement. With requirements
    // 1, 3 and 5 and a count of 4, the last is passed over and the second applies. The test comes
    // before the decrement, so index 0 is visited and an empty list ends the loop at once.
    for (std::size_t index = evolutionStages.size(); index-- > 0;) {
        if (evolutionStages[index] && evolutionStages[index]->requiredAbilityCount <= abilityCount) {
            ApplyEvolutionStage(static_cast<int>(index));
            return;
        }
    }
}

void PlayerEvolutionVisuals::ApplyEvolutionStage(int stageIndex) const {
    // A negative index becomes a huge unsigned one, so the single upper bound check rejects it as
    // well.
    const auto index = static_cast<std::size_t>(stageIndex);
    if (index >= evolutionStages.size() || !evolutionStages[index] || !evolutionStages[index]->newMesh) {
        return;
    }
    const std::shared_ptr<engine::Mesh>& mesh = evolutionStages[index]->newMesh;
    for (const engine::Ref<engine::MeshRenderer>& renderer : skinnedMeshRenderers) {
        if (renderer) {
            renderer->SetMesh(mesh);
            debugMode.Info(engine::Tint::Green, "Applied mesh '{}' to {}", mesh->name, renderer->Object().Name());
        }
    }
}

} // namespace game
