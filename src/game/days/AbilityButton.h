#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
class TimelinePlayer;
} // namespace engine

namespace game {
class Ability;
}

namespace game::SkillTree {

/// One option of the ability choice. A click plays the evolution, at whose end the ability is chosen.
class AbilityButton : public engine::Component {
public:
    static void Describe(engine::Schema<AbilityButton>& schema);

    void Initialize(std::shared_ptr<const Ability> ability, engine::TimelinePlayer* timelineToPlay);
    void UpdateUI() const;

private:
    void OnCreate() override;
    void OnButtonClicked();
    void OnTimelineStopped(engine::TimelinePlayer& stopped);

    engine::Ref<engine::Image> abilityIconImage;
    engine::Ref<engine::Label> abilityNameText;
    engine::Ref<engine::Label> descriptionText;
    engine::Ref<engine::Label> cooldownText;
    std::shared_ptr<const Ability> abilityData;
    engine::Ref<engine::TimelinePlayer> timeline;
};

} // namespace game::SkillTree
