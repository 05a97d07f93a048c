/*
 * Pushes a crate along a line and makes an enemy in its way suffer for it. Effect takes the first
 * crate beside the player, ExecuteAtTarget the one on the chosen cell; both hand over to
 * ExecuteSuperPush. That plots the whole path as a Slide, moves the crate's cells and starts the
 * animation, whose end calls OnPushComplete. The Slide carries the path and the enemy hit from the
 * plotting to that later moment.
 */
#include "game/abilities/AbilitySuperPush.h"

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/abilities/PlayerAbilities.h"
#include "game/abilities/SuperPushAnimator.h"
#include "game/audio/SoundEvents.h"
#include "game/crew/GridEnemy.h"
#include "game/grid/GridExtensions.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/GridInteractionManager.h"
#include "game/interaction/PushableInteractable.h"
#include "game/player/GridCharacterController.h"
#include "game/turns/EntityStatus.h"

namespace game {
namespace {

using AbilitySystem::SuperPushEffect;
using AbilitySystem::SuperPushEffectType;
using engine::Tint;
constexpr engine::LogChannel PushLog{"AbilitySuperPush"};

PushableInteractable* FindPushableAtPosition(Cell cell) {
    for (GridInteractable* interactable : GridInteractable::AllOn(cell)) {
        if (auto* pushable = dynamic_cast<PushableInteractable*>(interactable)) {
            return pushable;
        }
    }
    return nullptr;
}

GridEnemy* FindEnemyAtPosition(Cell cell) {
    // The dead do not count, so a body does not register as a hit.
    return engine::Scene::Get().FirstWhere<GridEnemy>(
        [=](const GridEnemy& enemy) { return enemy.LocalCoord() == cell && !enemy.IsDead(); });
}

// A stun already running is left alone, neither prolonged nor replaced.
void ApplyStunEffect(const GridEnemy& enemy, const SuperPushEffect& effect) {
    const std::string& name = enemy.Object().Name();
    StatusSystem::EntityStatus* status = enemy.GetEntityStatus();
    if (!status) {
        PushLog.Warning(Tint::Plain, "Cannot stun {} - no EntityStatus component", name);
    } else if (!status->IsStunnable()) {
        PushLog.Info(Tint::Plain, "{} is not stunnable", name);
    } else if (status->IsStunned()) {
        PushLog.Info(Tint::Plain, "{} is already stunned", name);
    } else {
        status->Stun(effect.stunDuration);
    }
}

void ApplyPushbackEffect(GridEnemy& enemy, int tiles, Cell direction) {
    // A zero direction would try to move the enemy onto its own cell. With 0 tiles there is
    // nothing to move, so that passes without a warning.
    if (tiles > 0 && direction == Cell{}) {
        PushLog.Warning(Tint::Plain, "Invalid pushback direction calculated");
        return;
    }
    for (int moved = 0; moved < tiles; ++moved) {
        // One cell at a time, so a blocked enemy keeps the ground it has covered: with 3 tiles and
        // the third step refused, it ends 2 cells away.
        if (!enemy.TryMove(direction)) {
            PushLog.Info(Tint::Plain, "Enemy pushback blocked after {} tile(s)", moved);
            return;
        }
    }
}

} // namespace

void AbilitySuperPush::Describe(engine::Schema<AbilitySuperPush>& schema) {
    schema.Extends<Ability>();
    // A distance of 0 would never let the crate leave its cell.
    schema.Setting("boxPushDistance", &AbilitySuperPush::boxPushDistance).AtLeast(1);
    schema.Setting("stopOnEnemyHit", &AbilitySuperPush::stopOnEnemyHit);
    schema.Setting("moveTimePerTile", &AbilitySuperPush::moveTimePerTile).AtLeast(0.01f);
    schema.Setting("enemyEffects", &AbilitySuperPush::enemyEffects);
    schema.Setting("playSoundOnHit", &AbilitySuperPush::playSoundOnHit);
}

bool AbilitySuperPush::Effect(PlayerAbilities& status) const {
    const auto* player = status.Object().Get<GridCharacterController>();
    if (!player || !player->CurrentMap()) {
        return false;
    }
    // With several crates around the player, the order of GridDirections decides, and only the
    // first is pushed.
    for (const Cell direction : GridUtils::GridDirections) {
        if (PushableInteractable* pushable = FindPushableAtPosition(player->LocalCoord() + direction)) {
            ExecuteSuperPush(*pushable, direction, *player->CurrentMap());
            // Payment is left to UseAtOnce, which called this.
            return true;
        }
    }
    PushLog.Info(Tint::Plain, "No adjacent pushable object found!");
    Interactable::ShowMessage(noTargetMessage, true);
    return false;
}

bool AbilitySuperPush::IsValidTarget(const PlayerAbilities& /*status*/, Cell currentPosition,
                                     Cell targetPosition) const {
    const Cell step = targetPosition - currentPosition;
    // The sum of both offsets must be 1, so a step of (1, 0) passes, while the diagonal (1, 1) and
    // the player's own cell do not.
    return std::abs(step.x) + std::abs(step.y) == 1 && FindPushableAtPosition(targetPosition) != nullptr;
}

// Each check guards the branches after it: the last one may rely on a player, a map, a crate and a
// direction that is not zero.
bool AbilitySuperPush::ExecuteAtTarget(PlayerAbilities& status, Cell targetPosition) const {
    const auto* player = status.Object().Get<GridCharacterController>();
    PushableInteractable* pushable = FindPushableAtPosition(targetPosition);
    if (!player) {
        PushLog.Warning(Tint::Plain, "No GridCharacterController found on player!");
    } else if (!player->CurrentMap()) {
        PushLog.Warning(Tint::Plain, "No LevelMap found!");
    } else if (!pushable) {
        PushLog.Info(Tint::Plain, "No pushable object found at target position!");
    } else if (targetPosition == player->LocalCoord()) {
        PushLog.Warning(Tint::Plain, "Invalid push direction!");
    } else {
        ExecuteSuperPush(*pushable, CustomExtensions::Sign(targetPosition - player->LocalCoord()),
                         *player->CurrentMap());
        // Paid here because this override does not go through UseAtOnce.
        PayForUse(status);
        return true;
    }
    return false;
}

// Plots first and moves afterwards. A crate at (2, 0) pushed by (1, 0) with boxPushDistance 3 and
// a free way gets the path (2, 0) to (5, 0): four cells, three tiles, a shift of (3, 0). An enemy
// at (4, 0) with stopOnEnemyHit cuts it to (2, 0), (3, 0), one tile.
void AbilitySuperPush::ExecuteSuperPush(PushableInteractable& pushable, Cell direction, const LevelMap& map) const {
    Slide slide{direction, {pushable.GetGridPosition()}};
    while (slide.Tiles() < boxPushDistance && MayAdvance(slide, map)) {
        slide.path.push_back(slide.NextCell());
    }
    PushLog.Info(Tint::Plain, "Pushing box {} tiles from {} to {}", slide.Tiles(), slide.path.front(),
                 slide.path.back());
    if (slide.Tiles() == 0) {
        // The crate is stuck but may be right against an enemy. With no slide to wait for, the
        // effects come at once, and the callers still count the push as done.
        ApplyEnemyEffects(slide);
        return;
    }
    pushable.ShiftCells(direction * slide.Tiles());
    PlaySound(SoundEvents::strongGrab, pushable.Object().Position());
    // The callback holds this pointer, so the ability outlives the slide. The cast is needed
    // because shared_from_this yields the base class.
    const auto self = std::static_pointer_cast<const AbilitySuperPush>(shared_from_this());
    AbilitySystem::SuperPushAnimator::Instance()->StartPushAnimation(
        &pushable, slide.path, moveTimePerTile,
        engine::Guarded(&pushable, [self, slide] { self->OnPushComplete(slide); }));
}

bool AbilitySuperPush::MayAdvance(Slide& slide, const LevelMap& map) const {
    const Cell next = slide.NextCell();
    if (!map.WithinBounds(next)) {
        PushLog.Info(Tint::Plain, "Push stopped at boundary after {} tiles", slide.Tiles());
        return false;
    }
    if (map.IsWall(next)) {
        PushLog.Info(Tint::Plain, "Push stopped by wall after {} tiles", slide.Tiles());
        return false;
    }
    if (GridEnemy* enemy = FindEnemyAtPosition(next)) {
        // Noted before the stop is decided, so an enemy the crate passes is hit as well. If it
        // passes several, the last one replaces those before.
        slide.hitEnemy = enemy;
        slide.hitCell = next;
        if (stopOnEnemyHit) {
            PushLog.Info(Tint::Plain, "Push will stop at enemy at {}", next);
            return false;
        }
    } else if (map.IsOccupied(next)) {
        PushLog.Info(Tint::Plain, "Push stopped by obstacle at {}", next);
        return false;
    }
    return true;
}

void AbilitySuperPush::OnPushComplete(const Slide& slide) const {
    // Effects first, as a pushback may change who stands where before the interactables are
    // refreshed.
    ApplyEnemyEffects(slide);
    if (auto* interactions = engine::Scene::Get().First<GridInteractionManager>()) {
        interactions->RefreshInteractables();
    }
}

void AbilitySuperPush::ApplyEnemyEffects(const Slide& slide) const {
    GridEnemy* enemy = slide.hitEnemy.Get();
    // The hit was noted before the slide, so by now the enemy may be gone or dead.
    if (!enemy || enemy->IsDead() || enemyEffects.empty()) {
        return;
    }
    if (playSoundOnHit) {
        PlaySound(SoundEvents::pushCrate, enemy->Object().Position());
    }
    // Effects apply in the order of the list; by default the stun comes before the pushback.
    for (const SuperPushEffect& effect : enemyEffects) {
        if (effect.effectType == SuperPushEffectType::Stun) {
            ApplyStunEffect(*enemy, effect);
        } else if (effect.effectType == SuperPushEffectType::Pushback) {
            ApplyPushbackEffect(*enemy, effect.pushbackTiles,
                                effect.GetPushDirection(slide.direction, slide.path.back(), slide.hitCell));
        }
    }
}

} // namespace game
