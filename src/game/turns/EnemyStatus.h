#pragma once

#include "game/turns/EntityStatus.h"

namespace game {
class EnemyAnimationController;
}

namespace game::StatusSystem {

/// A crew member's status, which it acts out.
class EnemyStatus : public EntityStatus {
public:
    void Stun(int turns) override;
    void Unstun() override;
    /// Takes effect when the death animation reaches its event, or at once when asked again before that.
    void Die() override;

    void OnBeingGrabbed() const;
    void OnBeingReleased() const;

private:
    void OnCreate() override;
    void CompleteDeath();

    engine::Ref<EnemyAnimationController> animationController;
};

} // namespace game::StatusSystem
