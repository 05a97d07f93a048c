/*
 * Drains SDL's events on each Poll and passes them to the engine's Input as controls or device
 * resets. Handle sorts them by type: keys, mouse and fingers are dealt with here, while gamepad
 * buttons and joystick hats go to the Controller opened for that device. Sticks and triggers are
 * read after the events, when newly plugged controllers are already in the map and unplugged ones
 * are gone.
 */
#include "backend/Devices.h"

#include <SDL.h>

#include "backend/Controller.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"

namespace backend {
namespace {

using engine::Control;
using engine::Device;
using engine::Input;

using Buttons = std::map<int, Control>;

// Scancodes stand for a key's place and not its letter, so W, A, S and D keep their arrangement on
// other keyboard layouts. Both Enter keys give the same control.
const Buttons Keys{
    {SDL_SCANCODE_W, Control::W},
    {SDL_SCANCODE_A, Control::A},
    {SDL_SCANCODE_S, Control::S},
    {SDL_SCANCODE_D, Control::D},
    {SDL_SCANCODE_C, Control::C},
    {SDL_SCANCODE_E, Control::E},
    {SDL_SCANCODE_P, Control::P},
    {SDL_SCANCODE_Q, Control::Q},
    {SDL_SCANCODE_R, Control::R},
    {SDL_SCANCODE_1, Control::Digit1},
    {SDL_SCANCODE_2, Control::Digit2},
    {SDL_SCANCODE_3, Control::Digit3},
    {SDL_SCANCODE_4, Control::Digit4},
    {SDL_SCANCODE_UP, Control::Up},
    {SDL_SCANCODE_DOWN, Control::Down},
    {SDL_SCANCODE_LEFT, Control::Left},
    {SDL_SCANCODE_RIGHT, Control::Right},
    {SDL_SCANCODE_SPACE, Control::Space},
    {SDL_SCANCODE_RETURN, Control::Enter},
    {SDL_SCANCODE_KP_ENTER, Control::Enter},
    {SDL_SCANCODE_ESCAPE, Control::Escape},
    {SDL_SCANCODE_TAB, Control::Tab},
    {SDL_SCANCODE_BACKSPACE, Control::Backspace},
    {SDL_SCANCODE_LSHIFT, Control::LeftShift},
};
const Buttons MouseButtons{
    {SDL_BUTTON_LEFT, Control::MouseLeft},
    {SDL_BUTTON_RIGHT, Control::MouseRight},
    {SDL_BUTTON_MIDDLE, Control::MouseMiddle},
};

void QueueButton(const Buttons& buttons, int code, bool pressed) {
    if (const auto found = buttons.find(code); found != buttons.end()) {
        Input::Get().QueueButton(found->second, pressed);
    }
}

/// `share` runs from (0, 0) at the top left of the window to (1, 1) at its lower right.
void QueuePosition(Control control, glm::vec2 share) {
    // The engine's y runs upwards, so it is turned over: on a screen of 1280 by 720 the share
    // (0.25, 0.25) becomes (320, 540).
    Input::Get().Queue(control, glm::vec2{share.x, 1.0f - share.y} * engine::Screen::Get().Size());
}

/// On a dense display a window's points are larger than its pixels.
void QueueMousePosition(std::uint32_t windowId, glm::vec2 point) {
    // An event whose window no longer exists leaves the position as it was.
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) {
        glm::ivec2 size{};
        SDL_GetWindowSize(window, &size.x, &size.y);
        QueuePosition(Control::MousePosition, point / glm::vec2{size});
    }
}

} // namespace

Devices::Devices() : events(SDL_INIT_EVENTS), controllerSupport(SDL_INIT_GAMECONTROLLER) {
    // One touch is one input, not also a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Otherwise a held key could bring up an input method's list of accents.
    SDL_StopTextInput();
}

// Defined here because deleting the controllers needs the complete Controller type, which the
// header only declares. They are declared after both SdlParts members, so they are closed before
// those are destroyed.
Devices::~Devices() = default;

void Devices::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        Handle(event);
    }
    for (const auto& [id, controller] : controllers) {
        controller->PollAxes();
    }
}

void Devices::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: closeRequested = true; break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: HandleKey(event.key); break;
    case SDL_MOUSEMOTION: QueueMousePosition(event.motion.windowID, {event.motion.x, event.motion.y}); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // The position is queued ahead of the button, so that a click counts where it was made and
        // not at the last motion.
        QueueMousePosition(event.button.windowID, {event.button.x, event.button.y});
        QueueButton(MouseButtons, event.button.button, event.button.state == SDL_PRESSED);
        break;
    case SDL_MOUSEWHEEL: Input::Get().Queue(Control::MouseScroll, {event.wheel.preciseX, event.wheel.preciseY}); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(event.tfinger); break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            LoseFocus();
        }
        break;
    default: HandleController(event); break;
    }
}

void Devices::HandleKey(const SDL_KeyboardEvent& key) {
    // When the focus goes SDL lets go of the keys one by one, and only then says why.
    const bool pressed = key.state == SDL_PRESSED;
    // A release while no window has the keyboard focus is one of these, so it resets the keyboard
    // instead of passing for the player letting go of a key.
    if (!pressed && !SDL_GetKeyboardFocus()) {
        Input::Get().QueueReset(Device::Keyboard);
    } else if (key.repeat == 0) {
        QueueButton(Keys, key.keysym.scancode, pressed);
    }
}

void Devices::HandleFinger(const SDL_TouchFingerEvent& finger) {
    // A touchpad's fingers move the mouse.
    const SDL_TouchDeviceType kind = SDL_GetTouchDeviceType(finger.touchId);
    if (kind == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || kind == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return;
    }
    // The first finger down is the primary one, and others are ignored until it lifts. A second
    // finger still on the screen does not take over then, as only a new touch can fill the empty
    // place.
    if (finger.type == SDL_FINGERDOWN && !primaryFinger) {
        primaryFinger = finger.fingerId;
    }
    if (primaryFinger == finger.fingerId) {
        QueuePosition(Control::TouchPosition, {finger.x, finger.y});
        // Motion queues a press as well, since the finger is still down; only lifting it queues a
        // release.
        Input::Get().QueueButton(Control::TouchPress, finger.type != SDL_FINGERUP);
        if (finger.type == SDL_FINGERUP) {
            primaryFinger.reset();
        }
    }
}

void Devices::HandleController(const SDL_Event& event) {
    switch (event.type) {
    case SDL_JOYDEVICEADDED:
        // In this event `which` is the device's index, but later events carry its instance id, so
        // the map goes by the id. A device announced twice keeps its first Controller.
        controllers.try_emplace(SDL_JoystickGetDeviceInstanceID(event.jdevice.which),
                                std::make_unique<Controller>(event.jdevice.which));
        break;
    case SDL_JOYDEVICEREMOVED:
        // Extracting takes the controller out of the map but keeps it alive for this block, so its
        // kind can still be asked. An unknown id gives an empty node and no reset.
        if (const auto unplugged = controllers.extract(event.jdevice.which)) {
            Input::Get().QueueReset(unplugged.mapped()->Kind());
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (Controller* gamepad = Find(event.cbutton.which, Device::Gamepad)) {
            gamepad->HandleGamepadButton(event.cbutton.button, event.cbutton.state == SDL_PRESSED);
        }
        break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
        // SDL sends joystick events for gamepads too, and asking for Device::Joystick keeps those
        // from counting twice. Of a joystick's buttons only number 0 is used.
        if (event.jbutton.button == 0 && Find(event.jbutton.which, Device::Joystick)) {
            Input::Get().QueueButton(Control::JoystickTrigger, event.jbutton.state == SDL_PRESSED);
        }
        break;
    case SDL_JOYHATMOTION:
        if (Controller* joystick = Find(event.jhat.which, Device::Joystick)) {
            joystick->HandleHat(event.jhat.value);
        }
        break;
    default: break;
    }
}

// The primary finger is forgotten as well: if its release never came, the old id would keep every
// new touch out. Gamepads and joysticks are not reset.
void Devices::LoseFocus() {
    primaryFinger.reset();
    for (const Device device : {Device::Keyboard, Device::Mouse, Device::Touchscreen}) {
        Input::Get().QueueReset(device);
    }
}

// Null for an unknown id and also for a controller of the other kind, so callers need only one
// check.
Controller* Devices::Find(std::int32_t id, Device kind) const {
    const auto found = controllers.find(id);
    return found != controllers.end() && found->second->Kind() == kind ? found->second.get() : nullptr;
}

} // namespace backend
