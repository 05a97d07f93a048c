#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game::StatusSystem {

/// Whether a character is stunned, and for how many player actions, or dead.
class EntityStatus : public engine::Component {
public:
    static void Describe(engine::Schema<EntityStatus>& schema);

    engine::Event<> OnDeath;
    engine::Event<> OnStun;
    engine::Event<> OnUnstun;
    /// After every change, each lost turn of stun included.
    engine::Event<> OnStatusChanged;
    engine::Event<std::string_view, float> OnStatChanged;

    bool IsDead() const { return isDead; }
    bool IsStunnable() const { return isStunnable; }
    bool IsStunned() const { return stunnedTurnsRemaining > 0; }
    int StunnedTurnsRemaining() const { return stunnedTurnsRemaining; }
    /// Whether the crew have taken care of this body.
    bool DealtWith() const { return dealtWith; }
    void SetDealtWith(bool value) { dealtWith = value; }

    /// The new count replaces a running one.
    virtual void Stun(int turns);
    virtual void ReduceStunDuration();
    virtual void Unstun();
    virtual void Die();

protected:
    EntityStatus() = default;

private:
    bool isStunnable = true;
    bool isDead = false;
    bool dealtWith = false;
    int stunnedTurnsRemaining = 0;
};

} // namespace game::StatusSystem
