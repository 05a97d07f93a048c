#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"

namespace game::ReactiveTurnSystem {

/// The limit of settings that charge the player actions, all of which pass within one frame.
inline constexpr int MaxActionCost = 100;

/// The heartbeat of the game: each registered player action is one step of the whole world.
class ReactiveTurnManager : public engine::Component, public engine::Singleton<ReactiveTurnManager> {
public:
    engine::Event<> OnPlayerAction;

    int ActionCount() const { return actionCount; }
    /// Every listener has run by the time this returns.
    void RegisterPlayerAction();

private:
    void OnCreate() override { ClaimInstance(); }

    int actionCount = 0;
};

/// Registers that many actions, if the scene has a turn manager.
void RegisterPlayerActions(int count);

/// Subscribes to `OnPlayerAction`; false when the scene has no turn manager.
template <class Owner, class Listener>
bool ListenToPlayerActions(Owner* owner, Listener listener) {
    ReactiveTurnManager* turns = ReactiveTurnManager::Instance();
    if (turns) {
        turns->OnPlayerAction.Add(owner, listener);
    }
    return turns != nullptr;
}

} // namespace game::ReactiveTurnSystem
