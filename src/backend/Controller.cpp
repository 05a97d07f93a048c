/*
 * Turns the state of one SDL gamepad or joystick into queued engine input. PollAxes reads sticks
 * and triggers, while buttons, the D-pad and hats come in through the Handle methods. All but the
 * plain buttons end in Report, which flattens small values to zero and queues a control only when
 * its value has changed.
 */
#include "backend/Controller.h"

#include <utility>

#include <glm/geometric.hpp>

#include "engine/input/Input.h"

namespace backend {
namespace {

using engine::Control;

constexpr float RestingJitter = 0.25f;
// Two thresholds keep a trigger held near one of them from flickering: it engages above 0.6 and
// lets go at 0.4 or less.
constexpr float TriggerEngages = 0.6f;
constexpr float TriggerLetsGo = 0.4f;

const std::map<int, Control> PadButtons{
    {SDL_CONTROLLER_BUTTON_A, Control::PadSouth},
    {SDL_CONTROLLER_BUTTON_B, Control::PadEast},
    {SDL_CONTROLLER_BUTTON_X, Control::PadWest},
    {SDL_CONTROLLER_BUTTON_Y, Control::PadNorth},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, Control::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_START, Control::PadStart},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Control::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Control::RightShoulder},
};
const std::map<int, int> DpadSides{
    {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_HAT_UP},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_HAT_DOWN},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_HAT_LEFT},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_HAT_RIGHT},
};

glm::vec2 Deflection(Sint16 right, Sint16 down) {
    // SDL counts down as positive, so the sign is turned to make up positive. The negation is done
    // in int, so even -32768 does not overflow; it gives just over 1.
    return glm::vec2{right, -down} / float{SDL_JOYSTICK_AXIS_MAX};
}

glm::vec2 HatDirection(int sides) {
    const auto held = [sides](int side) { return (sides & side) != 0 ? 1.0f : 0.0f; };
    // Opposite sides cancel out; right and up together give (1, 1).
    return {held(SDL_HAT_RIGHT) - held(SDL_HAT_LEFT), held(SDL_HAT_UP) - held(SDL_HAT_DOWN)};
}

} // namespace

// SDL gives no game controller for a joystick whose layout it does not know. The null gamepad then
// decides the branch in PollAxes and the answer of Kind.
Controller::Controller(int deviceIndex)
    : joystick(SDL_JoystickOpen(deviceIndex), &SDL_JoystickClose),
      gamepad(SDL_GameControllerOpen(deviceIndex), &SDL_GameControllerClose) {}

void Controller::PollAxes() {
    if (gamepad) {
        const auto axis = [this](SDL_GameControllerAxis which) {
            return SDL_GameControllerGetAxis(gamepad.get(), which);
        };
        Report(Control::LeftStick, Deflection(axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY)));
        Report(Control::RightStick, Deflection(axis(SDL_CONTROLLER_AXIS_RIGHTX), axis(SDL_CONTROLLER_AXIS_RIGHTY)));
        ReportTrigger(Control::LeftTrigger, axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT));
        ReportTrigger(Control::RightTrigger, axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    } else {
        const auto axis = [this](int which) { return SDL_JoystickGetAxis(joystick.get(), which); };
        Report(Control::JoystickStick, Deflection(axis(0), axis(1)));
    }
}

void Controller::HandleGamepadButton(int button, bool pressed) {
    if (const auto found = PadButtons.find(button); found != PadButtons.end()) {
        engine::Input::Get().QueueButton(found->second, pressed);
    } else if (const auto side = DpadSides.find(button); side != DpadSides.end()) {
        // An event names one side only, so the held sides are kept as bits: up and then right
        // gives (1, 1), and letting go of up leaves (1, 0).
        dpadSides = pressed ? dpadSides | side->second : dpadSides & ~side->second;
        Report(Control::Dpad, HatDirection(dpadSides));
    }
}

void Controller::HandleHat(int sides) {
    Report(Control::JoystickHat, HatDirection(sides));
}

void Controller::ReportTrigger(Control trigger, Sint16 pull) {
    // The last reported value tells whether the trigger is held. A pull of 0.5 keeps a held
    // trigger down but does not press a released one.
    const float threshold = reported[trigger] == glm::vec2{} ? TriggerEngages : TriggerLetsGo;
    Report(trigger, {Deflection(pull, 0).x > threshold ? 1.0f : 0.0f, 0.0f});
}

void Controller::Report(Control control, glm::vec2 value) {
    // The engine sees all gamepads as one, so one that lies idle must keep quiet.
    if (glm::length(value) < RestingJitter) {
        value = {};
    }
    // A control's first lookup creates a zero, so one that has been at rest from the start queues
    // nothing.
    if (std::exchange(reported[control], value) != value) {
        engine::Input::Get().Queue(control, value);
    }
}

} // namespace backend
