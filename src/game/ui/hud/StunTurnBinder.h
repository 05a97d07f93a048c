#pragma once

#include "engine/scene/Component.h"

namespace game {

class StunlockTurns;
namespace StatusSystem {
class PlayerStatus;
}

/// Keeps a stun indicator showing the player's turns of stun.
class StunTurnBinder : public engine::Component {
public:
    static void Describe(engine::Schema<StunTurnBinder>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<StatusSystem::PlayerStatus> playerStatus;
    engine::Ref<StunlockTurns> stunUI;
    int lastTurns = -1;
};

} // namespace game
