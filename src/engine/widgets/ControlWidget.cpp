/*
 * Holds what all controls share: whether they can be worked, their tint and their answer to a
 * click. The tint is worked out at each call from what Widgets says is pressed or highlighted, so
 * no such state is kept here.
 */
#include "engine/widgets/ControlWidget.h"

#include "engine/scene/Schema.h"
#include "engine/widgets/Widgets.h"

namespace engine {

void ControlColors::Describe(Schema<ControlColors>& schema) {
    schema.Setting("normal", &ControlColors::normal);
    schema.Setting("hovered", &ControlColors::hovered);
    schema.Setting("pressed", &ControlColors::pressed);
    schema.Setting("selected", &ControlColors::selected);
    schema.Setting("disabled", &ControlColors::disabled);
}

void ControlWidget::Describe(Schema<ControlWidget>& schema) {
    schema.Extends<Widget>();
    schema.Setting("interactable", &ControlWidget::interactable);
    schema.Setting("colors", &ControlWidget::colors);
}

void ControlWidget::SetInteractable(bool on) {
    if (interactable != on) {
        interactable = on;
        // Affect and Role both answer by this flag, so a layout made before the change no longer
        // holds.
        Widgets::Get().InvalidateLayout();
    }
}

Color ControlWidget::CurrentTint() const {
    const Widgets& widgets = Widgets::Get();
    if (!interactable) {
        // The disabled alpha is left out here because Affect already puts it into the placement;
        // twice would turn 0.7 into 0.49.
        return {glm::vec3{colors.disabled}, 1.0f};
    }
    if (widgets.Pressed() == this) {
        return colors.pressed;
    }
    if (widgets.Highlighted() != this) {
        return colors.normal;
    }
    // Hovering builds on the normal look, so that a control that is lit anyway, such as the open tab, stays lit.
    return widgets.IsSteeredByKeys() ? colors.selected : colors.normal * colors.hovered;
}

void ControlWidget::Click() {
    if (interactable && IsActiveAndEnabled()) {
        Activate();
    }
}

void ControlWidget::Affect(Placement& placement) const {
    placement.alpha *= interactable ? 1.0f : colors.disabled.a;
}

PointerRole ControlWidget::Role() const {
    // A disabled control still stops the pointer, rather than letting it through to what lies
    // behind.
    return interactable ? PointerRole::Clickable : PointerRole::Blocks;
}

} // namespace engine
