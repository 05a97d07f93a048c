/*
 * Listens to the turn manager's player actions and writes their count and a status word on two
 * labels.
 */
#include "game/ui/hud/TurnSystemPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/turns/ReactiveTurnManager.h"
#include "game/ui/OptionalWidgets.h"

namespace game {

using ReactiveTurnSystem::ReactiveTurnManager;

ENGINE_COMPONENT(TurnSystemPanel);

void TurnSystemPanel::Describe(engine::Schema<TurnSystemPanel>& schema) {
    schema.Extends<UIPanel>();
    schema.Setting("actionCountText", &TurnSystemPanel::actionCountText);
    schema.Setting("statusText", &TurnSystemPanel::statusText);
}

void TurnSystemPanel::OnStart() {
    UIPanel::OnStart();
    // Without a turn manager this class listens to nothing and writes neither label.
    // ShowActionCount uses the manager unchecked, so it is called only in here and from the
    // manager's own event.
    if (ReactiveTurnManager* turns = ReactiveTurnManager::Instance()) {
        turns->OnPlayerAction.Add(this, &TurnSystemPanel::ShowActionCount);
        // Both listeners write statusText, so the one that runs last decides the word that stays.
        turns->OnPlayerAction.Add(this, &TurnSystemPanel::ShowReady);
        ShowActionCount();
    }
}

void TurnSystemPanel::ShowActionCount() const {
    engine::Log::Info("[TurnSystemPanel] Player action detected, updating action count display.");
    SetText(actionCountText, fmt::format("Actions: {}", ReactiveTurnManager::Instance()->ActionCount()));
    SetText(statusText, "World Reacting...");
}

void TurnSystemPanel::ShowReady() const {
    SetText(statusText, "Ready");
}

} // namespace game
