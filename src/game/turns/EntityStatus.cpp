/*
 * Holds the stun count and the death flag, and raises events after changing them, so listeners
 * read the new state. Derived classes override the virtual methods and call these to make the
 * actual change.
 */
#include "game/turns/EntityStatus.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"

namespace game::StatusSystem {
namespace {

using engine::Tint;
constexpr engine::LogChannel StatusLog{"Entity Status"};

} // namespace

void EntityStatus::Describe(engine::Schema<EntityStatus>& schema) {
    schema.Setting("isStunnable", &EntityStatus::isStunnable);
    schema.Action("Stun", &EntityStatus::Stun);
    schema.Action("Unstun", &EntityStatus::Unstun);
    schema.Action("Die", &EntityStatus::Die);
}

void EntityStatus::Stun(int turns) {
    if (!isStunnable) {
        StatusLog.Info(Tint::Yellow, "{} cannot be stunned!", Object().Name());
        return;
    }
    stunnedTurnsRemaining = turns;
    OnStun.Raise();
    OnStatusChanged.Raise();
    StatusLog.Info(Tint::Yellow, "{} has been stunned for {} turn(s)!", Object().Name(), turns);
}

// After Stun(2), the first call leaves 1 and the second reaches 0 and calls the virtual Unstun, so
// overrides react too. That last turn raises OnStatusChanged twice, here and in Unstun. A dead
// character keeps its count.
void EntityStatus::ReduceStunDuration() {
    if (!IsStunned() || isDead) {
        return;
    }
    --stunnedTurnsRemaining;
    OnStatusChanged.Raise();
    if (!IsStunned()) {
        Unstun();
    }
}

void EntityStatus::Unstun() {
    stunnedTurnsRemaining = 0;
    OnUnstun.Raise();
    OnStatusChanged.Raise();
    StatusLog.Info(Tint::Green, "{} is no longer stunned!", Object().Name());
}

void EntityStatus::Die() {
    // Set before OnDeath, whose listeners may ask IsDead.
    isDead = true;
    OnDeath.Raise();
    OnStatusChanged.Raise();
    StatusLog.Info(Tint::Red, "{} has died!", Object().Name());
}

} // namespace game::StatusSystem
