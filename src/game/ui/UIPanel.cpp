/*
 * Gives a panel its root and its bus, lets the derived class subscribe, and then hides the root if
 * so set.
 */
#include "game/ui/UIPanel.h"

#include "engine/scene/Schema.h"
#include "game/ui/OptionalWidgets.h"
#include "game/ui/UIEventBus.h"

namespace game {

void UIPanel::Describe(engine::Schema<UIPanel>& schema) {
    schema.Setting("panelRoot", &UIPanel::panelRoot);
    schema.Setting("hideOnStart", &UIPanel::hideOnStart);
    schema.Action("Show", &UIPanel::Show);
    schema.Action("Hide", &UIPanel::Hide);
}

void UIPanel::OnCreate() {
    if (!panelRoot) {
        panelRoot = &Object();
    }
}

void UIPanel::OnStart() {
    eventBus = UIEventBus::Instance();
    if (eventBus) {
        SubscribeToEvents();
    }
    // Comes last and does not depend on the bus; an override of Hide runs here too.
    if (hideOnStart) {
        Hide();
    }
}

void UIPanel::Show() {
    SetActive(panelRoot, true);
}

void UIPanel::Hide() {
    SetActive(panelRoot, false);
}

} // namespace game
