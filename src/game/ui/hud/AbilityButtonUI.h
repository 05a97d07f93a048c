#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Label;
class Sprite;
} // namespace engine

namespace game {

/// One button of the ability bar. A part that is not set is left out.
class AbilityButtonUI : public engine::Component {
public:
    static void Describe(engine::Schema<AbilityButtonUI>& schema);

    engine::Button* GetButton() const { return button.Get(); }
    engine::Image* AbilityIcon() const { return abilityIcon.Get(); }
    engine::Label* AbilityNameText() const { return abilityNameText.Get(); }
    engine::Label* TurnCounterText() const { return turnCounterText.Get(); }

    void SetIcon(std::shared_ptr<engine::Sprite> sprite) const;
    void SetAbilityName(const std::string& name) const;
    /// An empty text hides the counter together with its backdrop, which is its parent.
    void SetTurnCounter(const std::string& text) const;
    void SetTurnCounter(int turns) const;
    void SetInteractable(bool on) const;
    void SetButtonColor(engine::Color color) const;

private:
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> abilityIcon;
    engine::Ref<engine::Label> abilityNameText;
    engine::Ref<engine::Label> turnCounterText;
};

} // namespace game
