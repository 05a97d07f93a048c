#pragma once

#include "engine/scene/Singleton.h"
#include "game/turns/EntityStatus.h"

namespace game::StatusSystem {

/// The player's status. Its stun runs down only as it tries to move.
class PlayerStatus : public EntityStatus, public engine::Singleton<PlayerStatus> {
public:
    int StunTurnsRemaining() const { return StunnedTurnsRemaining(); }

    void Stun(int turns) override;
    void Unstun() override;
    void Die() override;

private:
    void OnCreate() override { ClaimInstance(); }
};

} // namespace game::StatusSystem
