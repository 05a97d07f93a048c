/*
 * Watches a set of keys and hands out its control once when they go from none held to some held.
 * Widgets polls it when controls change and does the clicking itself.
 */
#include "engine/widgets/Shortcut.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Schema.h"
#include "engine/widgets/ControlWidget.h"
#include "engine/widgets/Widgets.h"

namespace engine {

ENGINE_COMPONENT(Shortcut);

void Shortcut::Describe(Schema<Shortcut>& schema) {
    schema.Extends<Widget>();
    schema.Setting("keys", &Shortcut::keys).Required();
    schema.Setting("control", &Shortcut::control);
}

void Shortcut::OnEnable() {
    Widget::OnEnable();
    if (!control) {
        control = Object().Get<ControlWidget>();
    }
    // A key already down when the shortcut is enabled must be let go before it counts.
    wasHeld = IsHeld();
}

ControlWidget* Shortcut::Poll() {
    const bool held = IsHeld();
    // The state is stored even if the control can't be reached, or a key held meanwhile would
    // click it later.
    const bool wentDown = !std::exchange(wasHeld, held) && held;
    return wentDown && control && Widgets::Get().CanReach(*control) ? control.Get() : nullptr;
}

bool Shortcut::IsHeld() const {
    return std::ranges::any_of(keys, [](const ControlPath& key) {
        return std::ranges::any_of(key.controls, [&](Control button) { return key.ValueOf(button) != glm::vec2{}; });
    });
}

} // namespace engine
