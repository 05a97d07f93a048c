#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/input/Control.h"

namespace engine {

struct ActionDefinition;

/// Narrows down the bindings that actions listen to. What is none leaves nothing out.
struct BindingFilter {
    std::optional<std::string> scheme;
    std::optional<std::vector<Device>> devices;
};

/// Something the player can ask for, whichever of its controls they use. It begins disabled.
class InputAction {
public:
    InputAction(const ActionDefinition& definition, const BindingFilter& filter);

    Event<const InputAction&> OnPerformed;
    /// Its controls have come to rest, or it was disabled while they had not.
    Event<const InputAction&> OnCanceled;

    const ActionDefinition& Definition() const { return definition; }
    /// Zero when canceled; a pressed button's is (1, 0).
    glm::vec2 Value() const { return value; }
    bool IsPressed() const { return value != glm::vec2{}; }

    bool IsEnabled() const { return enabled; }
    void Enable();
    void Disable();

private:
    friend class InputActions;

    void ReadControls();
    void FinishFrame();
    void Take(glm::vec2 next);

    const ActionDefinition& definition;
    const BindingFilter& filter;
    /// The last value of each binding.
    std::vector<glm::vec2> readings;
    glm::vec2 value{};
    /// In unscaled time.
    std::optional<double> holdEnds;
    bool enabled = false;
    bool initialCheckDue = false;
};

} // namespace engine
