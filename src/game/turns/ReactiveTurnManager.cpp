/*
 * Counts player actions and announces each one to the listeners.
 */
#include "game/turns/ReactiveTurnManager.h"

#include "engine/scene/Schema.h"

namespace game::ReactiveTurnSystem {

ENGINE_COMPONENT(ReactiveTurnManager);

void ReactiveTurnManager::RegisterPlayerAction() {
    // Raised first, so listeners read a count that includes this action.
    ++actionCount;
    OnPlayerAction.Raise();
}

void RegisterPlayerActions(int count) {
    ReactiveTurnManager* turns = ReactiveTurnManager::Instance();
    // A count of 3 makes three full steps, one after another; zero or less makes none.
    for (int done = 0; turns && done < count; ++done) {
        turns->RegisterPlayerAction();
    }
}

} // namespace game::ReactiveTurnSystem
