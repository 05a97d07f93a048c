/*
 * Turns a player action into one call of ReactToPlayerAction, which a derived class supplies.
 * OnStart subscribes, and OnPlayerAction then reacts after the delay.
 */
#include "game/tooling/ReactiveEntity.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/entities/ReactiveGridEntity.h"
#include "game/turns/ReactiveTurnManager.h"

namespace game::ReactiveTurnSystem {

void ReactiveEntity::Describe(engine::Schema<ReactiveEntity>& schema) {
    schema.Setting("reactionDelay", &ReactiveEntity::reactionDelay);
}

void ReactiveEntity::OnStart() {
    if (!ListenToPlayerActions(this, &ReactiveEntity::OnPlayerAction)) {
        engine::Log::Error("ReactiveTurnManager not found in scene!");
    }
}

void ReactiveEntity::OnPlayerAction() {
    // A delay of zero or less reacts within the player's action itself, without a scheduled call.
    if (reactionDelay > 0.0f) {
        CallLater(ReactiveGridEntity::ReactionCall, reactionDelay, [this] { ReactToPlayerAction(); });
    } else {
        ReactToPlayerAction();
    }
}

} // namespace game::ReactiveTurnSystem
