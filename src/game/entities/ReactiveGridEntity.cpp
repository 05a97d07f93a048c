/*
 * Lets a character answer the player's actions. From OnStart on, each action reaches
 * OnPlayerAction, which does nothing for the dead, spends the action on a stun, or reacts, at once
 * or after `reactionDelay`.
 */
#include "game/entities/ReactiveGridEntity.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/turns/EntityStatus.h"
#include "game/turns/ReactiveTurnManager.h"

namespace game {

void ReactiveGridEntity::Describe(engine::Schema<ReactiveGridEntity>& schema) {
    schema.Extends<MoveableGridEntityBase>();
    schema.Setting("reactionDelay", &ReactiveGridEntity::reactionDelay);
}

void ReactiveGridEntity::OnStart() {
    MoveableGridEntityBase::OnStart();
    if (!ReactiveTurnSystem::ListenToPlayerActions(this, &ReactiveGridEntity::OnPlayerAction)) {
        engine::Log::Error("{}: ReactiveTurnManager not found in scene!", Object().Name());
    }
}

void ReactiveGridEntity::OnPlayerAction() {
    if (IsDead()) {
        return;
    }
    if (IsStunned()) {
        // The status needs no test, as IsStunned is false without one.
        GetEntityStatus()->ReduceStunDuration();
    } else if (reactionDelay > 0.0f) {
        // One that was stunned in the meantime still reacts: that is how crew become killable.
        CallLater(ReactionCall, reactionDelay, [this] {
            // Asked again, since it may have died during the delay.
            if (!IsDead()) {
                ReactToPlayerAction();
            }
        });
    } else {
        ReactToPlayerAction();
    }
}

} // namespace game
