#include "game/ui/hud/HideAfterTurns.h"

#include "engine/scene/Schema.h"
#include "game/turns/ReactiveTurnManager.h"

namespace game {

using ReactiveTurnSystem::ReactiveTurnManager;

ENGINE_COMPONENT(HideAfterTurns);

void HideAfterTurns::Describe(engine::Schema<HideAfterTurns>& schema) {
    schema.Setting("target", &HideAfterTurns::target).Required();
    schema.Setting("turns", &HideAfterTurns::turns).AtLeast(1);
}

void HideAfterTurns::OnEnable() {
    if (const ReactiveTurnManager* manager = ReactiveTurnManager::Instance()) {
        shownAt = manager->ActionCount();
    }
    if (target) {
        target->SetActive(true);
    }
}

void HideAfterTurns::OnStart() {
    ReactiveTurnSystem::ListenToPlayerActions(this, &HideAfterTurns::CountTurn);
}

// Counted from the turn manager, since the turn that shows the object may or may not reach this listener.
void HideAfterTurns::CountTurn() {
    if (IsActiveAndEnabled() && target && ReactiveTurnManager::Instance()->ActionCount() - shownAt >= turns) {
        target->SetActive(false);
    }
}

} // namespace game
