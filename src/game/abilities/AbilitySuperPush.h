#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/abilities/Ability.h"
#include "game/abilities/SuperPushEffect.h"

namespace game {

class GridEnemy;
class LevelMap;
class PushableInteractable;

/// Shoves a neighbouring crate several cells. Its cells change at once; whoever it hits suffers when the slide ends.
class AbilitySuperPush : public Ability {
public:
    static void Describe(engine::Schema<AbilitySuperPush>& schema);

    bool ExecuteAtTarget(PlayerAbilities& status, Cell targetPosition) const override;
    bool IsValidTarget(const PlayerAbilities& status, Cell currentPosition, Cell targetPosition) const override;

private:
    struct Slide {
        int Tiles() const { return static_cast<int>(path.size()) - 1; }
        Cell NextCell() const { return path.back() + direction; }

        Cell direction;
        /// From the crate's own cell to the one where it comes to rest.
        std::vector<Cell> path;
        engine::Ref<GridEnemy> hitEnemy{};
        Cell hitCell{};
    };

    bool Effect(PlayerAbilities& status) const override;
    void ExecuteSuperPush(PushableInteractable& pushable, Cell direction, const LevelMap& map) const;
    /// Whether the crate gets onto the next cell. A crew member there is noted as hit.
    bool MayAdvance(Slide& slide, const LevelMap& map) const;
    void OnPushComplete(const Slide& slide) const;
    void ApplyEnemyEffects(const Slide& slide) const;

    int boxPushDistance = 3;
    bool stopOnEnemyHit = true;
    float moveTimePerTile = 0.15f;
    std::vector<AbilitySystem::SuperPushEffect> enemyEffects{
        {.stunDuration = 2}, {.effectType = AbilitySystem::SuperPushEffectType::Pushback}};
    bool playSoundOnHit = true;
};

} // namespace game
