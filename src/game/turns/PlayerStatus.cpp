/*
 * Adds the player's sounds and log lines to the shared status rules, each after the base has made
 * its change.
 */
#include "game/turns/PlayerStatus.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/audio/SoundEvents.h"

namespace game::StatusSystem {
namespace {

constexpr engine::LogChannel PlayerLog{"Player Status"};

} // namespace

ENGINE_COMPONENT(PlayerStatus);

void PlayerStatus::Stun(int turns) {
    EntityStatus::Stun(turns);
    // False after a refused stun or a count of 0, which then gets neither sound nor message.
    if (IsStunned()) {
        PlaySound(SoundEvents::stunnedMonster, Object().Position());
        PlayerLog.Info(engine::Tint::Yellow, "Player cannot act for the next turn(s)!");
    }
}

void PlayerStatus::Unstun() {
    EntityStatus::Unstun();
    PlayerLog.Info(engine::Tint::Green, "Player can act again!");
}

void PlayerStatus::Die() {
    // OnDeath listeners run in here, before the sound starts.
    EntityStatus::Die();
    PlaySound(SoundEvents::npcWrenchHit, Object().Position());
}

} // namespace game::StatusSystem
