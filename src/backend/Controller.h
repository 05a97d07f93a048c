#pragma once

#include <map>
#include <memory>

#include <SDL_gamecontroller.h>

#include "engine/core/Geometry.h"
#include "engine/input/Control.h"

namespace backend {

/// A plugged-in gamepad, or a joystick whose layout SDL does not know.
class Controller {
public:
    explicit Controller(int deviceIndex);

    engine::Device Kind() const { return gamepad ? engine::Device::Gamepad : engine::Device::Joystick; }

    /// SDL's events give a stick one axis at a time, which would turn a diagonal push into two directions.
    void PollAxes();
    void HandleGamepadButton(int button, bool pressed);
    void HandleHat(int sides);

private:
    void ReportTrigger(engine::Control trigger, Sint16 pull);
    void Report(engine::Control control, glm::vec2 value);

    std::unique_ptr<SDL_Joystick, void (*)(SDL_Joystick*)> joystick;
    std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> gamepad;
    std::map<engine::Control, glm::vec2> reported;
    int dpadSides = SDL_HAT_CENTERED;
};

} // namespace backend
