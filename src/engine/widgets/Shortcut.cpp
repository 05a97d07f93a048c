#include "engine/widgets/Shortcut.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"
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
    wasHeld = IsHeld();
}

ControlWidget* Shortcut::Poll() {
    const bool held = IsHeld();
    const bool wentDown = !std::exchange(wasHeld, held) && held;
    return wentDown && control && Widgets::Get().CanReach(*control) ? control.Get() : nullptr;
}

bool Shortcut::IsHeld() const {
    return std::ranges::any_of(keys, [](const ControlPath& key) {
        return std::ranges::any_of(key.controls, [&](Control button) {
            const glm::vec2 value = Input::Get().Value(button);
            return key.side == glm::vec2{} ? value != glm::vec2{} : glm::dot(value, key.side) > 0.5f;
        });
    });
}

} // namespace engine
