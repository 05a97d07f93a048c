/*
 * Shows an icon with a number for as long as the player is stunned. A change in the player's
 * status first updates the icon and then has the UI manager ask each panel anew whether it should
 * be seen. The link to the player's status is made at the start or, failing that, in a later
 * frame.
 */
#include "game/ui/hud/PlayerStatusPanel.h"

#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Image.h"
#include "game/turns/PlayerStatus.h"
#include "game/ui/OptionalWidgets.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using StatusSystem::PlayerStatus;

// Having no status object counts as having no stun.
int StunTurns() {
    const PlayerStatus* status = PlayerStatus::Instance();
    return status ? status->StunTurnsRemaining() : 0;
}

} // namespace

ENGINE_COMPONENT(PlayerStatusPanel);

void PlayerStatusPanel::Describe(engine::Schema<PlayerStatusPanel>& schema) {
    schema.Extends<UIPanel>();
    schema.Setting("statusContainer", &PlayerStatusPanel::statusContainer);
    schema.Setting("statusIconTemplate", &PlayerStatusPanel::statusIconTemplate);
    schema.Setting("stunIcon", &PlayerStatusPanel::stunIcon);
    schema.Setting("stunColor", &PlayerStatusPanel::stunColor);
}

bool PlayerStatusPanel::ShouldShowForState(UIStateType state) const {
    return state != UIStateType::Paused && StunTurns() > 0;
}

void PlayerStatusPanel::OnStart() {
    UIPanel::OnStart();
    SubscribeToPlayer();
    if (!subscribedToPlayer) {
        engine::Log::Warning("[PlayerStatusPanel] PlayerStatus not found. Will look for it again every frame.");
    }
    UpdateStatusDisplay();
}

void PlayerStatusPanel::SubscribeToPlayer() {
    // Runs every frame, so the flag is what keeps the listener from being added twice.
    if (PlayerStatus* status = PlayerStatus::Instance(); status && !subscribedToPlayer) {
        status->OnStatusChanged.Add(this, &PlayerStatusPanel::OnPlayerStatusChanged);
        subscribedToPlayer = true;
    }
}

void PlayerStatusPanel::OnPlayerStatusChanged() {
    UpdateStatusDisplay();
    // The answer of ShouldShowForState hangs on the stun as well as on the state, so a stun that
    // starts or ends calls for a refresh though the state stays the same.
    if (UIManager* ui = UIManager::Instance()) {
        ui->RefreshPanelVisibility();
    }
}

void PlayerStatusPanel::UpdateStatusDisplay() {
    if (const int turns = StunTurns(); turns > 0) {
        ShowStunIcon(turns);
    } else {
        SetActive(currentStunIcon, false);
    }
}

void PlayerStatusPanel::ShowStunIcon(int turns) {
    // The icon is made at the first stun and then reused. If a part is missing it stays unset, and
    // the next update tries again.
    if (!currentStunIcon) {
        if (!statusIconTemplate || !statusContainer) {
            engine::Log::Warning("[PlayerStatusPanel] The status icon's template or container is missing.");
            return;
        }
        currentStunIcon = &statusIconTemplate->Instantiate(statusContainer.Get());
    }
    if (auto* image = currentStunIcon->Get<engine::Image>()) {
        image->SetSprite(stunIcon);
        image->SetColor(stunColor);
    }
    SetText(currentStunIcon->GetInChildren<engine::Label>(), std::to_string(turns));
    currentStunIcon->SetActive(true);
}

} // namespace game
