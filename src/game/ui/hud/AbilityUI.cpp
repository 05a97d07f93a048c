/*
 * Deals the unlocked abilities out to a pool of buttons and keeps their look in step with
 * cooldowns and targeting. UpdateAbilities rebuilds the slots, at the start and after each unlock
 * that is heard, and Fill ties a button's click to TriggerAbility. UpdateAllButtonStates then
 * derives name, colour and counter from the slots, the cooldowns and activeTargetingAbility, which
 * the two bus handlers set and clear.
 */
#include "game/ui/hud/AbilityUI.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Button.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityTargetSelector.h"
#include "game/abilities/PlayerAbilities.h"
#include "game/days/AbilityUnlockManager.h"
#include "game/interaction/Interactable.h"
#include "game/ui/UIAudioManager.h"
#include "game/ui/UIEventBus.h"
#include "game/ui/hud/AbilityButtonUI.h"

namespace game {

using engine::Log;

ENGINE_COMPONENT(AbilityUI);

void AbilityUI::Describe(engine::Schema<AbilityUI>& schema) {
    schema.Setting("abilityButtons", &AbilityUI::abilityButtons);
    schema.Setting("playerAbilities", &AbilityUI::playerAbilities);
    schema.Setting("normalColor", &AbilityUI::normalColor);
    schema.Setting("disabledColor", &AbilityUI::disabledColor);
    schema.Setting("targetingColor", &AbilityUI::targetingColor);
    schema.Action("UpdateAbilities", &AbilityUI::UpdateAbilities);
}

void AbilityUI::OnCreate() {
    // A failure here is only logged: the later methods test the reference again and leave the bar
    // empty.
    if (!engine::FindIfUnset(playerAbilities)) {
        Log::Error("AbilityUI: Could not find PlayerAbilities component!");
    }
}

void AbilityUI::OnEnable() {
    // Paired with the removal in OnDisable, so a disabled bar does not react to unlocks.
    SkillTree::AbilityUnlockManager::OnAbilityUnlocked.Add(this, &AbilityUI::OnAbilityUnlocked);
}

void AbilityUI::OnDisable() {
    SkillTree::AbilityUnlockManager::OnAbilityUnlocked.Remove(this, &AbilityUI::OnAbilityUnlocked);
}

void AbilityUI::OnStart() {
    if (UIEventBus* bus = UIEventBus::Instance()) {
        bus->OnTargetSelectionStarted.Add(this, &AbilityUI::OnTargetSelectionStarted);
        bus->OnTargetSelectionEnded.Add(this, &AbilityUI::OnTargetSelectionEnded);
    } else {
        Log::Warning("AbilityUI: UIEventBus not found. Target selection visual feedback will not work.");
    }
    // Stands outside the test for the bus, because the bar has to be filled even when targeting
    // cannot be followed.
    UpdateAbilities();
}

void AbilityUI::UpdateAbilities() {
    // Has to come first: the loops below dereference the entries, and the size must count real
    // buttons only.
    std::erase(abilityButtons, nullptr);
    for (const engine::Ref<AbilityButtonUI>& button : abilityButtons) {
        if (button->GetButton()) {
            // Without this, a button dealt out again would still trigger its earlier ability as
            // well as the new one. Fill switches back on those that are needed.
            button->GetButton()->onClick.RemoveAll(this);
            button->Object().SetActive(false);
        }
    }
    slots.clear();
    if (!playerAbilities) {
        Log::Warning("AbilityUI: PlayerAbilities reference is null. Cannot update abilities.");
        return;
    }
    for (const auto& ability : playerAbilities->unlockedAbilities) {
        // The number of filled slots is also the index of the next free button. With 4 buttons and
        // 6 abilities, the first four are placed, the fifth finds 4 == 4, and the loop ends after
        // one warning.
        if (slots.size() == abilityButtons.size()) {
            Log::Warning("AbilityUI: Not enough buttons for all abilities. Need {}, have {}",
                         playerAbilities->unlockedAbilities.size(), abilityButtons.size());
            break;
        }
        Fill(*abilityButtons[slots.size()], ability);
    }
    UpdateAllButtonStates();
}

void AbilityUI::Fill(AbilityButtonUI& button, const std::shared_ptr<const Ability>& ability) {
    button.Object().SetActive(true);
    if (ability->abilityIcon) {
        button.SetIcon(ability->abilityIcon);
    }
    if (button.GetButton()) {
        // The handler holds its own shared pointer, so the ability outlives the clearing of the
        // slots for as long as the handler exists.
        button.GetButton()->onClick.Add(this, [this, ability] { TriggerAbility(*ability); });
    }
    slots.push_back({ability, &button});
}

void AbilityUI::UpdateAllButtonStates() const {
    for (const auto& [ability, button] : slots) {
        if (!playerAbilities || !button) {
            continue;
        }
        const int turnsLeft = playerAbilities->CooldownOf(*ability);
        // Outside targeting, an ability with 2 turns left is not usable: it gets the disabled
        // colour and the counter "2". During targeting the cooldown no longer matters: the chosen
        // ability takes the targeting colour, the others are disabled, and the 0 passed below
        // hides all counters.
        const bool usable = activeTargetingAbility ? ability == activeTargetingAbility : turnsLeft <= 0;
        const engine::Color usableColor = activeTargetingAbility ? targetingColor : normalColor;
        button->SetAbilityName(ability->skillName);
        // A recharging one can still be pressed, and says how long it has to go.
        button->SetInteractable(usable || !activeTargetingAbility);
        button->SetButtonColor(usable ? usableColor : disabledColor);
        button->SetTurnCounter(activeTargetingAbility ? 0 : turnsLeft);
    }
}

void AbilityUI::TriggerAbility(const Ability& ability) const {
    const UIAudioManager* cues = UIAudioManager::Instance();
    if (!playerAbilities) {
        Log::Error("AbilityUI: Cannot trigger ability - PlayerAbilities is null!");
        if (cues) {
            cues->PlayBlockedSound();
        }
        return;
    }
    // A positive count means the ability was refused, and the player hears and reads why. With 1
    // the message ends in "1 more turn", with 3 in "3 more turns".
    if (const int turns = ability.Trigger(*playerAbilities).turnsToWait; turns > 0) {
        if (cues) {
            cues->PlayBlockedSound();
        }
        Interactable::ShowMessage(
            fmt::format("{} is still recharging: {} more {}", ability.skillName, turns, turns == 1 ? "turn" : "turns"),
            true);
        return;
    }
    Log::Info("AbilityUI: Triggering {}", ability.skillName);
    if (cues) {
        cues->PlayConfirmSound();
    }
}

void AbilityUI::OnTargetSelectionStarted(const TargetSelectionData& data) {
    // The cast gives null for a selection started by some other provider, which then leaves the
    // bar as it is.
    const auto* selector = dynamic_cast<const AbilityTargetSelector*>(data.provider.Get());
    if (selector && selector->CurrentAbility()) {
        // Shares ownership with the slots, so the ability stays alive while it is targeted and the
        // pointer comparison in UpdateAllButtonStates finds its slot.
        activeTargetingAbility = selector->CurrentAbility()->shared_from_this();
        UpdateAllButtonStates();
        Log::Info("AbilityUI: Entered targeting mode for {}", activeTargetingAbility->skillName);
    }
}

void AbilityUI::OnTargetSelectionEnded() {
    // The end is also reported for selections that the start handler passed over, and those need
    // no redraw.
    if (activeTargetingAbility) {
        activeTargetingAbility = nullptr;
        UpdateAllButtonStates();
        Log::Info("AbilityUI: Exited targeting mode");
    }
}

} // namespace game
