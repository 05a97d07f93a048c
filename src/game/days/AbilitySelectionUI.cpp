/*
 * Fills the ability panel when AbilityUnlockManager raises OnAbilityOptionsGenerated and takes it
 * down on OnSelectionClosed. Between the two it holds one object per offered ability in
 * activeAbilityButtons, all made from one template and all given the same timeline. It decides
 * nothing about the unlocking: the list arrives ready drawn, and SelectAbility in the manager
 * raises the closing event once a choice has been accepted.
 */
#include "game/days/AbilitySelectionUI.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "game/abilities/Ability.h"
#include "game/audio/GameMusicStateManager.h"
#include "game/days/AbilityButton.h"
#include "game/days/DayManager.h"
#include "game/ui/OptionalWidgets.h"
#include "game/ui/UIManager.h"

namespace game::SkillTree {
namespace {

using engine::Tint;
constexpr engine::LogChannel PanelLog{"AbilitySelectionUI"};

} // namespace

ENGINE_COMPONENT(AbilitySelectionUI);

void AbilitySelectionUI::Describe(engine::Schema<AbilitySelectionUI>& schema) {
    schema.Extends<UIPanel>();
    schema.Setting("abilityButtonContainer", &AbilitySelectionUI::abilityButtonContainer);
    schema.Setting("abilityButtonTemplate", &AbilitySelectionUI::abilityButtonTemplate);
    schema.Setting("titleText", &AbilitySelectionUI::titleText);
    schema.Setting("dayText", &AbilitySelectionUI::dayText);
    schema.Setting("abilitySelectionTimeline", &AbilitySelectionUI::abilitySelectionTimeline);
    schema.Setting("panelTitle", &AbilitySelectionUI::panelTitle);
    schema.Setting("debugMode", &AbilitySelectionUI::debugMode);
}

void AbilitySelectionUI::OnStart() {
    UIPanel::OnStart();
    const auto check = [](bool isSet, std::string_view name) {
        if (!isSet) {
            PanelLog.Error(Tint::Plain, "{} reference is not assigned!", name);
        }
    };
    // These checks only report. The panel still starts with a reference missing, so
    // ShowAbilityOptions tests the root and the template again before it uses them.
    check(panelRoot != nullptr, "panelRoot");
    check(abilityButtonContainer != nullptr, "abilityButtonContainer");
    check(abilityButtonTemplate != nullptr, "abilityButtonTemplate");
}

void AbilitySelectionUI::SubscribeToEvents() {
    AbilityUnlockManager::OnAbilityOptionsGenerated.Add(this, &AbilitySelectionUI::ShowAbilityOptions);
    AbilityUnlockManager::OnSelectionClosed.Add(this, &AbilitySelectionUI::OnSelectionClosed);
    debugMode.Info(Tint::Magenta, "Subscribed to events.");
}

void AbilitySelectionUI::ShowAbilityOptions(const AbilityList& abilities) {
    debugMode.Info(Tint::Magenta, "ShowAbilityOptions called with {} abilities.", abilities.size());
    // Tested before anything is changed, so a panel that cannot be shown leaves the music and the
    // UI state as they were.
    if (!panelRoot || !abilityButtonTemplate) {
        PanelLog.Error(Tint::Plain, "Cannot show panel - {} is null!",
                       panelRoot ? "abilityButtonTemplate" : "panelRoot");
        return;
    }
    if (GameMusicStateManager* music = GameMusicStateManager::Instance()) {
        music->SetUIBlocking(true);
        music->SetState(GameMusicState::Safe);
        debugMode.Info(Tint::Plain, "Set music stage to SAFE.");
    }
    if (UIManager* ui = UIManager::Instance()) {
        ui->ChangeState(UIStateType::AbilitySelection);
    }
    // Buttons of an earlier offer go first, or a second offer without a close in between would add
    // its buttons to the old ones.
    engine::DestroyAll(activeAbilityButtons);
    SetText(titleText, panelTitle);
    // The count still stands at the day that has just ended, because StartNextDay raises it only
    // after the choice. Ending day 2 therefore reads "Day 2 Complete!".
    if (DayManager::Instance()) {
        SetText(dayText, fmt::format("Day {} Complete!", DayManager::Instance()->CurrentDay()));
    }
    for (const auto& ability : abilities) {
        AddButton(ability);
    }
    Show();
}

// Expects a non-null ability, which GenerateAbilityOptions ensures by dropping null entries before
// it draws.
void AbilitySelectionUI::AddButton(const std::shared_ptr<const Ability>& ability) {
    engine::SceneObject& object = abilityButtonTemplate->Instantiate(abilityButtonContainer.Get());
    object.SetName("Choose" + ability->name);
    if (auto* button = object.Get<AbilityButton>()) {
        button->Initialize(ability, abilitySelectionTimeline.Get());
    }
    // Recorded even if the template carries no AbilityButton, so that DestroyAll removes the
    // object with the others.
    activeAbilityButtons.emplace_back(&object);
    debugMode.Info(Tint::Magenta, "Created button for: {}", ability->skillName);
}

// SelectAbility raises this before it starts the next day, so the panel is hidden before the
// player can move again.
void AbilitySelectionUI::OnSelectionClosed() {
    Hide();
    engine::DestroyAll(activeAbilityButtons);
    if (UIManager* ui = UIManager::Instance()) {
        ui->CloseAbilitySelection();
    }
    debugMode.Info(Tint::Magenta, "Panel hidden, game resumed.");
}

} // namespace game::SkillTree
