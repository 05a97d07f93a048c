/*
 * Decides which characters a trap watches, notes when they enter or leave the covered cells, and
 * applies the effects. RefreshTracking listens to the characters near those cells, so that their
 * actions run the check again, and CheckAndApplyEffects affects a valid target once per stay. Both
 * work from trapTilesCache, so tracking has to be refreshed before the check. While
 * isApplyingEffects is set, moves caused by the trap's own push do not start another round.
 */
#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "game/grid/GridExtensions.h"
#include "game/player/GridCharacterController.h"
#include "game/traps/GridTrapBase.h"
#include "game/turns/EntityStatus.h"

namespace game::TrapSystem {
namespace {

using engine::Tint;

Cell CalculatePushDirection(const MoveableGridEntityBase& entity, const TrapEffect& effect) {
    // A character that faces (1, 0) is pushed along (-1, 0).
    return effect.pushOppositeToMovement ? -GridUtils::ToInt2(entity.CurrentDirection()) : effect.customPushDirection;
}

} // namespace

void GridTrapBase::RefreshTracking() {
    RefreshDetectionArea();
    engine::Scene::Get().ForEach<MoveableGridEntityBase>([this](MoveableGridEntityBase& entity) {
        // The search for an existing entry keeps each character to one entry and one listener,
        // however often this runs.
        if (IsNear(trapTilesCache, entity.LocalCoord()) && !FindTracked(&entity)) {
            trackedEntities.push_back({&entity});
            entity.OnActionTaken.Add(this, &GridTrapBase::OnEntityMoved);
        }
    });
    std::erase_if(trackedEntities, [this](const TrackedEntityState& state) {
        const bool stays = state.entity && IsNear(trapTilesCache, state.entity->LocalCoord());
        if (!stays && state.entity) {
            state.entity->OnActionTaken.Remove(this, &GridTrapBase::OnEntityMoved);
        }
        return !stays;
    });
}

void GridTrapBase::RefreshDetectionArea() {
    const std::int64_t frame = engine::Clock::Get().Frame();
    // The exchange stores this frame and gives the previous one. The initial -1 makes the first
    // call compute the cells. Later calls in the same frame keep the list, even if the grid has
    // changed since.
    if (std::exchange(lastDetectionRefreshFrame, frame) != frame) {
        trapTilesCache = GetCoveredTiles();
    }
}

// With no covered cells nothing is near, so RefreshTracking then drops everyone.
bool GridTrapBase::IsNear(std::span<const Cell> covered, Cell cell) const {
    return std::ranges::any_of(
        covered, [=, this](Cell other) { return CustomExtensions::SquareDistance(cell, other) <= detectionRadius; });
}

// Null matches nothing, not even an entry whose character is gone. The pointer leads into the
// vector, so it holds only until an entry is added or removed.
GridTrapBase::TrackedEntityState* GridTrapBase::FindTracked(const MoveableGridEntityBase* entity) {
    const auto found = std::ranges::find_if(
        trackedEntities, [=](const TrackedEntityState& state) { return entity && state.entity == entity; });
    return found == trackedEntities.end() ? nullptr : &*found;
}

void GridTrapBase::OnEntityMoved() {
    if (!isApplyingEffects) {
        RefreshTracking();
        CheckAndApplyEffects();
    }
}

void GridTrapBase::CheckAndApplyEffects() {
    // A trap never acts inside its own effects, so traps that push a character to and fro come to rest.
    if (isApplyingEffects) {
        return;
    }
    // Effects raise events, whose listeners may change who is tracked.
    const std::vector<TrackedEntityState> snapshot = trackedEntities;
    for (const TrackedEntityState& tracked : snapshot) {
        // Looked up again in the live list, as an earlier target's effects may have removed this
        // entry. The snapshot only sets the order of the loop.
        TrackedEntityState* state = UpdateStay(tracked.entity.Get());
        if (isActivated && state && state->isCurrentlyInTrap && !state->hasBeenAffected &&
            IsValidTarget(*state->entity)) {
            // Noted before the effects run, because they may change the list and leave `state`
            // pointing nowhere.
            state->hasBeenAffected = true;
            ApplyEffectsToEntity(*tracked.entity);
            // One that was pushed out has left, even if its very next step leads back in.
            UpdateStay(tracked.entity.Get());
        }
    }
}

GridTrapBase::TrackedEntityState* GridTrapBase::UpdateStay(const MoveableGridEntityBase* entity) {
    TrackedEntityState* state = FindTracked(entity);
    if (state) {
        state->isCurrentlyInTrap = std::ranges::find(trapTilesCache, entity->LocalCoord()) != trapTilesCache.end();
        // Leaving clears the note, so a character who walks out and back in is affected again.
        state->hasBeenAffected &= state->isCurrentlyInTrap;
    }
    return state;
}

bool GridTrapBase::CanBeAffected(const MoveableGridEntityBase& entity) const {
    return affectedLayers.Contains(entity.Object().Layer()) && entity.GetEntityStatus() && !entity.IsDead();
}

bool GridTrapBase::IsValidTarget(const MoveableGridEntityBase& entity) const {
    // CanBeAffected has to come first, since it rules out a missing status. A character that
    // cannot be stunned is spared the whole list of effects here, pushes included.
    return CanBeAffected(entity) && entity.GetEntityStatus()->IsStunnable();
}

void GridTrapBase::ApplyEffectsToEntity(MoveableGridEntityBase& entity) {
    isApplyingEffects = true;
    for (const TrapEffect& effect : effects) {
        ApplyEffect(entity, effect);
    }
    // Further applications during a countdown do not restart it.
    if (effectDurationTurns > 0 && !hasTriggered) {
        currentDurationCounter = effectDurationTurns;
        hasTriggered = true;
        TrapLog().Info(Tint::Plain, "Trap triggered! Duration counter started: {} turns", effectDurationTurns);
    }
    isApplyingEffects = false;

    // A push may have changed what blocks the line.
    UpdateTrapArea();
    // With 2 uses, the first application leaves 1 and the second leaves 0 and raises the event.
    // From then on the first test fails, so it is not raised again.
    if (uses > 0 && --uses == 0) {
        onEffectUsesLost.Raise(*this);
    }
}

void GridTrapBase::ApplyEffect(MoveableGridEntityBase& entity, const TrapEffect& effect) const {
    if (effect.effectType == TrapEffectType::Stun) {
        ApplyStunEffect(entity, effect);
    } else if (effect.effectType == TrapEffectType::Pushback) {
        ApplyPushbackEffect(entity, effect);
    }
}

void GridTrapBase::ApplyStunEffect(const MoveableGridEntityBase& entity, const TrapEffect& effect) const {
    StatusSystem::EntityStatus* status = entity.GetEntityStatus();
    // A stun in progress is neither extended nor replaced.
    if (status && status->IsStunnable() && !status->IsStunned()) {
        status->Stun(effect.stunDuration);
        TrapLog().Info(Tint::Plain, "Stunned {} for {} turn(s)", entity.Object().Name(), effect.stunDuration);
    }
}

void GridTrapBase::ApplyPushbackEffect(MoveableGridEntityBase& entity, const TrapEffect& effect) const {
    if (effect.pushbackTiles <= 0) {
        return;
    }
    const std::string& name = entity.Object().Name();
    TrapLog().Info(Tint::Plain, "Attempting to push {} back {} tile(s)", name, effect.pushbackTiles);
    // Taken once before the first step, so a change of facing on the way cannot turn the push.
    const Cell direction = CalculatePushDirection(entity, effect);
    // A lock that is already set, such as the day's or the pause's, is not the push's to lift.
    auto* player = dynamic_cast<GridCharacterController*>(&entity);
    GridCharacterController* locked = player && !player->IsMovementLocked() ? player : nullptr;
    if (locked) {
        locked->LockMovement();
    }
    int moved = 0;
    // The count is tested first, so no step is tried beyond the last. If 3 tiles are wanted and
    // the second step is refused, `moved` ends at 1.
    while (moved < effect.pushbackTiles && entity.TryMove(direction)) {
        ++moved;
    }
    if (moved < effect.pushbackTiles) {
        TrapLog().Info(Tint::Plain, "Pushback blocked after {} tile(s)", moved);
    }
    if (locked) {
        locked->UnlockMovement();
    }
    TrapLog().Info(Tint::Plain, "Pushed {} back {} tile(s)", name, moved);
}

} // namespace game::TrapSystem
