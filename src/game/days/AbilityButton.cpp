/*
 * Shows one ability on a button and, when clicked, plays a timeline before the ability is chosen.
 * The click itself only starts music, sound and timeline; the choice is made in OnTimelineStopped.
 * Initialize has to supply both the ability and the timeline before a click can lead to a choice.
 */
#include "game/days/AbilityButton.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Image.h"
#include "game/abilities/Ability.h"
#include "game/audio/AudioManager.h"
#include "game/audio/GameMusicStateManager.h"
#include "game/days/AbilityUnlockManager.h"
#include "game/ui/OptionalWidgets.h"

namespace game::SkillTree {

ENGINE_COMPONENT(AbilityButton);

void AbilityButton::Describe(engine::Schema<AbilityButton>& schema) {
    // OnCreate uses the button without a check and relies on this.
    schema.Requires<engine::Button>();
    schema.Setting("abilityIconImage", &AbilityButton::abilityIconImage);
    schema.Setting("abilityNameText", &AbilityButton::abilityNameText);
    schema.Setting("descriptionText", &AbilityButton::descriptionText);
    schema.Setting("cooldownText", &AbilityButton::cooldownText);
}

void AbilityButton::OnCreate() {
    Object().Get<engine::Button>()->onClick.Add(this, &AbilityButton::OnButtonClicked);
}

void AbilityButton::Initialize(std::shared_ptr<const Ability> ability, engine::TimelinePlayer* timelineToPlay) {
    abilityData = std::move(ability);
    timeline = timelineToPlay;
    UpdateUI();
}

void AbilityButton::UpdateUI() const {
    if (!abilityData) {
        return;
    }
    if (abilityIconImage) {
        abilityIconImage->SetSprite(abilityData->abilityIcon);
    }
    SetText(abilityNameText, abilityData->skillName);
    SetText(descriptionText, abilityData->description);
    SetText(cooldownText, fmt::format("{} Turns", abilityData->cooldown));
}

void AbilityButton::OnButtonClicked() {
    if (GameMusicStateManager* music = GameMusicStateManager::Instance()) {
        music->SetUIBlocking(false);
        music->SetState(GameMusicState::FindPrey);
        engine::Log::Info("[EvolutionAnimation] Switched music to FindPrey");
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayEvolutionAnimation();
        engine::LogChannel{"AbilityButton"}.Info(engine::Tint::Cyan, "Playing evolution animation sound.");
    }
    // Without a timeline nothing is chosen, as the selection waits for its stop event.
    if (timeline) {
        // Subscribed before Play, so that even a timeline that stops at once is noticed.
        timeline->OnStopped.Add(this, &AbilityButton::OnTimelineStopped);
        timeline->Play();
    }
}

// A button that is being destroyed has lost the choice to an earlier click, or is leaving with its scene.
void AbilityButton::OnTimelineStopped(engine::TimelinePlayer& stopped) {
    // Drops all of this button's handlers, also those added by repeated clicks, so that a later
    // run of the same timeline doesn't select this ability again.
    stopped.OnStopped.RemoveAll(this);
    AbilityUnlockManager* unlocks = AbilityUnlockManager::Instance();
    if (unlocks && abilityData && !IsBeingDestroyed()) {
        unlocks->SelectAbility(abilityData);
    }
}

} // namespace game::SkillTree
