/*
 * Passes icon, name, counter, colour and availability on to the widgets of one button, each setter
 * doing nothing if its widget is not set. The caller decides what to show; no state is kept here
 * beyond the references.
 */
#include "game/ui/hud/AbilityButtonUI.h"

#include "engine/scene/Schema.h"
#include "engine/widgets/Image.h"
#include "game/ui/OptionalWidgets.h"

namespace game {

ENGINE_COMPONENT(AbilityButtonUI);

void AbilityButtonUI::Describe(engine::Schema<AbilityButtonUI>& schema) {
    schema.Setting("button", &AbilityButtonUI::button);
    schema.Setting("abilityIcon", &AbilityButtonUI::abilityIcon);
    schema.Setting("abilityNameText", &AbilityButtonUI::abilityNameText);
    schema.Setting("turnCounterText", &AbilityButtonUI::turnCounterText);
}

void AbilityButtonUI::SetIcon(std::shared_ptr<engine::Sprite> sprite) const {
    if (abilityIcon) {
        abilityIcon->SetSprite(std::move(sprite));
    }
}

void AbilityButtonUI::SetAbilityName(const std::string& name) const {
    SetText(abilityNameText, name);
}

void AbilityButtonUI::SetTurnCounter(const std::string& text) const {
    if (!turnCounterText) {
        return;
    }
    turnCounterText->SetText(text);
    if (engine::SceneObject* backdrop = turnCounterText->Object().Parent()) {
        backdrop->SetActive(!text.empty());
    }
}

void AbilityButtonUI::SetTurnCounter(int turns) const {
    // For example, 3 gives the text "3", while 0 or a negative count gives the empty text and so
    // hides the counter.
    SetTurnCounter(turns > 0 ? std::to_string(turns) : "");
}

void AbilityButtonUI::SetInteractable(bool on) const {
    if (button) {
        button->SetInteractable(on);
    }
}

void AbilityButtonUI::SetButtonColor(engine::Color color) const {
    // The colour goes to the image on the button's own object, not to the ability icon.
    if (auto* image = button ? button->Object().Get<engine::Image>() : nullptr) {
        image->SetColor(color);
    }
}

} // namespace game
