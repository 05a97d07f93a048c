#pragma once

#include "game/days/AbilityUnlockManager.h"
#include "game/ui/UIPanel.h"

namespace engine {
class Label;
class Template;
class TimelinePlayer;
} // namespace engine

namespace game::SkillTree {

/// The panel on which the player chooses an ability at the end of a day.
class AbilitySelectionUI : public UIPanel {
public:
    static void Describe(engine::Schema<AbilitySelectionUI>& schema);

    bool ShouldShowForState(UIStateType state) const override { return state == UIStateType::AbilitySelection; }

private:
    void OnStart() override;
    void SubscribeToEvents() override;
    void ShowAbilityOptions(const AbilityList& abilities);
    void OnSelectionClosed();
    void AddButton(const std::shared_ptr<const Ability>& ability);

    engine::Ref<engine::SceneObject> abilityButtonContainer;
    std::shared_ptr<engine::Template> abilityButtonTemplate;
    engine::Ref<engine::Label> titleText;
    engine::Ref<engine::Label> dayText;
    /// Plays between the click and the unlocking.
    engine::Ref<engine::TimelinePlayer> abilitySelectionTimeline;
    std::string panelTitle = "Choose Your Ability!";
    engine::LogChannel debugMode{"AbilitySelectionUI"};
    std::vector<engine::Ref<engine::SceneObject>> activeAbilityButtons;
};

} // namespace game::SkillTree
