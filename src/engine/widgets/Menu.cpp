/*
 * Keeps one control in focus for keys and pads, and moves it among the controls inside the menu
 * that can be reached at that moment. Navigate goes by where controls stand on the screen, Step by
 * their order in the list. Both start from Focus, which replaces a focus that was disabled or is
 * no longer interactable. The list is gathered afresh for each move, so controls may come, go or
 * get covered in between.
 */
#include "engine/widgets/Menu.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/graphics/Sprite.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/ControlWidget.h"
#include "engine/widgets/Rectangle.h"
#include "engine/widgets/Widgets.h"

namespace engine {
namespace {

constexpr float Unreachable = std::numeric_limits<float>::max();

/// How far `to` seems from `from` for a step along `axis`. What stands in line beats what is merely near.
float Remoteness(const Rectangle& from, const Rectangle& to, int axis, float sign) {
    const auto halfExtent = [](const Rectangle& area) {
        return glm::abs(area.ToScreen(area.Size() / 2.0f) - area.ToScreen({}));
    };
    const glm::vec2 between = to.ToScreen({}) - from.ToScreen({});
    const glm::vec2 gap = glm::abs(between) - halfExtent(from) - halfExtent(to);
    // An overlap of up to one pixel along the axis still counts as lying ahead, so neighbours that
    // touch can be reached.
    if (between[axis] * sign <= 0.0f || gap[axis] < -1.0f) {
        return Unreachable;
    }
    // A control 40 ahead in line scores 40. One only 10 ahead, but 20 clear to the side and 50 off
    // centre, scores 10 + 40 + 0.5 = 50.5 and loses.
    return gap[axis] + 2.0f * std::max(gap[1 - axis], 0.0f) + 0.01f * std::abs(between[1 - axis]);
}

} // namespace

ENGINE_COMPONENT(Menu);

void Menu::Describe(Schema<Menu>& schema) {
    schema.Extends<Widget>();
    schema.Setting("focusRing", &Menu::focusRing);
    schema.Setting("onCancel", &Menu::onCancel);
}

void Menu::OnEnable() {
    Widget::OnEnable();
    focus = nullptr;
}

ControlWidget* Menu::Focus() {
    if (!focus || !focus->IsActiveAndEnabled() || !focus->IsInteractable()) {
        const std::vector<ControlWidget*> controls = ReachableControls();
        focus = controls.empty() ? nullptr : controls.front();
    }
    return focus.Get();
}

void Menu::SetFocus(ControlWidget* control) {
    if (control && control->Object().GetInParents<Menu>() == this) {
        focus = control;
    }
}

void Menu::Navigate(glm::vec2 direction) {
    const int axis = std::abs(direction.x) > std::abs(direction.y) ? 0 : 1;
    const int sign = direction[axis] > 0.0f ? 1 : -1;
    ControlWidget* from = Focus();
    // A sideways move is offered to the control first: a slider takes it for its value and keeps
    // the focus.
    if (!from || (axis == 0 && from->Adjust(sign))) {
        return;
    }
    float nearest = Unreachable;
    for (ControlWidget* to : ReachableControls()) {
        const float remoteness = Remoteness(from->GetRectangle(), to->GetRectangle(), axis, static_cast<float>(sign));
        if (remoteness < nearest) {
            nearest = remoteness;
            focus = to;
        }
    }
}

void Menu::Step(int step) {
    const std::vector<ControlWidget*> controls = ReachableControls();
    const auto count = std::ssize(controls);
    if (count == 0) {
        return;
    }
    auto at = std::ranges::find(controls, Focus()) - controls.begin();
    if (at == count) {
        // A focus that is covered is not in the list. Starting just outside the list makes a
        // single step land on the first or the last control.
        at = step > 0 ? -1 : count;
    }
    // Adding the count mends a negative remainder: one back from 0 among 3 gives -1, then 2.
    focus = controls[static_cast<std::size_t>(((at + step) % count + count) % count)];
}

void Menu::Submit() {
    // Focus does not notice that its control has been covered, so that is asked here before the
    // click.
    if (ControlWidget* control = Focus(); control && Widgets::Get().CanReach(*control)) {
        control->Click();
    }
}

std::vector<ControlWidget*> Menu::ReachableControls() const {
    std::vector<ControlWidget*> controls = Object().GetAllInChildren<ControlWidget>();
    std::erase_if(controls, [](const ControlWidget* control) { return !Widgets::Get().CanReach(*control); });
    return controls;
}

} // namespace engine
