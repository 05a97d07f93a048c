/*
 * Turns the values of the devices' controls into one value per action and tells listeners about
 * it. A path yields its first heard control that is not at rest, and the last binding found
 * changed speaks for the action. ReadControls and Disable both hand the outcome to Take, which
 * performs, cancels or starts a hold that FinishFrame completes. The definition and the filter are
 * held by reference, so they must outlive the action.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <utility>

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/input/ActionsAsset.h"

namespace engine {
namespace {

glm::vec2 ReadPath(const ControlPath& path, const BindingFilter& filter) {
    for (const Control control : path.controls) {
        const glm::vec2 value = path.ValueOf(control);
        const bool isHeard = !filter.devices || std::ranges::count(*filter.devices, InfoOf(control).device) > 0;
        if (isHeard && value != glm::vec2{}) {
            return value;
        }
    }
    return {};
}

glm::vec2 ReadBinding(const Binding& binding, const BindingFilter& filter) {
    if (filter.scheme && !binding.scheme.empty() && binding.scheme != *filter.scheme) {
        return {};
    }
    if (!binding.path.controls.empty()) {
        return ReadPath(binding.path, filter);
    }
    const auto pull = [&](const std::vector<ControlPath>& side) {
        const auto isHeld = [&](const ControlPath& path) { return ReadPath(path, filter) != glm::vec2{}; };
        return std::ranges::any_of(side, isHeld) ? 1.0f : 0.0f;
    };
    const glm::vec2 sum{pull(binding.right) - pull(binding.left), pull(binding.up) - pull(binding.down)};
    // Opposite sides cancel out, and zero is returned as it is because it has no direction to
    // normalize. Right and up together give about (0.71, 0.71), no longer than one side alone.
    return sum == glm::vec2{} ? sum : glm::normalize(sum);
}

} // namespace

InputAction::InputAction(const ActionDefinition& definition, const BindingFilter& filter)
    : definition(definition), filter(filter), readings(definition.bindings.size()) {}

void InputAction::Enable() {
    if (std::exchange(enabled, true)) {
        return;
    }
    initialCheckDue = definition.checksInitialState;
    for (std::size_t index = 0; index < readings.size(); ++index) {
        // Controls already held count as known, so they do nothing until they change. With an
        // initial check the readings start at zero instead, and FinishFrame then sees held
        // controls as changes.
        readings[index] = initialCheckDue ? glm::vec2{} : ReadBinding(definition.bindings[index], filter);
    }
}

void InputAction::Disable() {
    enabled = false;
    Take({});
}

void InputAction::ReadControls() {
    if (!enabled) {
        return;
    }
    std::optional<glm::vec2> latest;
    for (std::size_t index = 0; index < readings.size(); ++index) {
        const glm::vec2 reading = ReadBinding(definition.bindings[index], filter);
        if (std::exchange(readings[index], reading) != reading) {
            latest = reading;
        }
    }
    if (!latest) {
        return;
    }
    if (definition.kind != ActionKind::PassThrough && *latest == glm::vec2{}) {
        // One binding at rest may leave another held: with readings (0, 0) and (0.6, 0) the action
        // stays at (0.6, 0).
        latest = std::ranges::max(readings, {}, [](glm::vec2 reading) { return glm::dot(reading, reading); });
    }
    // A button's strength is flattened, so going from 0.4 to 0.7 is no new press and does not
    // restart a hold.
    Take(definition.kind == ActionKind::Button && *latest != glm::vec2{} ? glm::vec2{1.0f, 0.0f} : *latest);
}

void InputAction::FinishFrame() {
    if (std::exchange(initialCheckDue, false)) {
        ReadControls();
    }
    if (holdEnds && Clock::Get().UnscaledTime() >= *holdEnds) {
        holdEnds.reset();
        OnPerformed.Raise(*this);
    }
}

void InputAction::Take(glm::vec2 next) {
    if (std::exchange(value, next) == next) {
        return;
    }
    if (!IsPressed()) {
        holdEnds.reset();
        OnCanceled.Raise(*this);
    } else if (definition.holdTime > 0.0f) {
        holdEnds = Clock::Get().UnscaledTime() + definition.holdTime;
    } else {
        OnPerformed.Raise(*this);
    }
}

} // namespace engine
