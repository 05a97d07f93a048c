/*
 * Polls the player's stun each frame and passes it to the indicator only when it has changed.
 * Parts left unset are looked up once, at creation.
 */
#include "game/ui/hud/StunTurnBinder.h"

#include "engine/scene/Schema.h"
#include "game/turns/PlayerStatus.h"
#include "game/ui/hud/StunlockTurns.h"

namespace game {

ENGINE_COMPONENT(StunTurnBinder);

void StunTurnBinder::Describe(engine::Schema<StunTurnBinder>& schema) {
    schema.Setting("playerStatus", &StunTurnBinder::playerStatus);
    schema.Setting("stunUI", &StunTurnBinder::stunUI);
}

void StunTurnBinder::OnCreate() {
    if (!playerStatus) {
        playerStatus = StatusSystem::PlayerStatus::Instance();
    }
    if (!stunUI) {
        stunUI = Object().GetInChildren<StunlockTurns>(engine::Inactive::Include);
    }
}

void StunTurnBinder::OnFrame() {
    // Since lastTurns starts at -1, even a first count of 0 is passed on.
    if (playerStatus && stunUI && playerStatus->StunTurnsRemaining() != lastTurns) {
        lastTurns = playerStatus->StunTurnsRemaining();
        stunUI->SetTurns(lastTurns);
    }
}

} // namespace game
