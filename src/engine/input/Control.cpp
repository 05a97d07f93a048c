/*
 * Holds one row of facts for each control and finds rows in two ways: by number, straight from the
 * enum's value, and by path, through a search of the whole table. The first way needs the rows to
 * stand in the order of the enum.
 */
#include "engine/input/Control.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/EnumNames.h"

namespace engine {
namespace {

using enum ControlKind;
using enum Device;

// A new control needs a row at the same place as in the enum. Rows that name no kind or usage are
// buttons without a meaning in menus.
constexpr std::array<ControlInfo, static_cast<std::size_t>(Control::Count)> Controls{{
    {Control::W, Keyboard, "w"},
    {Control::A, Keyboard, "a"},
    {Control::S, Keyboard, "s"},
    {Control::D, Keyboard, "d"},
    {Control::C, Keyboard, "c"},
    {Control::E, Keyboard, "e", Button, Usage::Submit},
    {Control::P, Keyboard, "p"},
    {Control::Q, Keyboard, "q", Button, Usage::Previous},
    {Control::R, Keyboard, "r", Button, Usage::Next},
    {Control::Digit1, Keyboard, "1"},
    {Control::Digit2, Keyboard, "2"},
    {Control::Digit3, Keyboard, "3"},
    {Control::Digit4, Keyboard, "4"},
    {Control::Up, Keyboard, "upArrow"},
    {Control::Down, Keyboard, "downArrow"},
    {Control::Left, Keyboard, "leftArrow"},
    {Control::Right, Keyboard, "rightArrow"},
    {Control::Space, Keyboard, "space"},
    {Control::Enter, Keyboard, "enter", Button, Usage::Submit},
    {Control::Escape, Keyboard, "escape", Button, Usage::Cancel},
    {Control::Tab, Keyboard, "tab"},
    {Control::Backspace, Keyboard, "backspace"},
    {Control::LeftShift, Keyboard, "leftShift"},
    {Control::MousePosition, Mouse, "position", Position},
    {Control::MouseDelta, Mouse, "delta", Impulse},
    {Control::MouseScroll, Mouse, "scroll", Impulse},
    {Control::MouseLeft, Mouse, "leftButton"},
    {Control::MouseRight, Mouse, "rightButton"},
    {Control::MouseMiddle, Mouse, "middleButton"},
    {Control::TouchPosition, Touchscreen, "touch*/position", Position},
    {Control::TouchPress, Touchscreen, "touch*/press"},
    {Control::TouchTap, Touchscreen, "primaryTouch/tap", Impulse},
    {Control::LeftStick, Gamepad, "leftStick", Stick},
    {Control::RightStick, Gamepad, "rightStick", Stick},
    {Control::Dpad, Gamepad, "dpad", Stick},
    {Control::PadSouth, Gamepad, "buttonSouth", Button, Usage::Submit},
    {Control::PadEast, Gamepad, "buttonEast", Button, Usage::Cancel},
    {Control::PadWest, Gamepad, "buttonWest"},
    {Control::PadNorth, Gamepad, "buttonNorth"},
    {Control::LeftStickPress, Gamepad, "leftStickPress"},
    {Control::PadStart, Gamepad, "start"},
    {Control::LeftShoulder, Gamepad, "leftShoulder", Button, Usage::Previous},
    {Control::RightShoulder, Gamepad, "rightShoulder", Button, Usage::Next},
    {Control::LeftTrigger, Gamepad, "leftTrigger"},
    {Control::RightTrigger, Gamepad, "rightTrigger"},
    {Control::JoystickStick, Joystick, "stick", Stick},
    {Control::JoystickHat, Joystick, "hat", Stick},
    {Control::JoystickTrigger, Joystick, "trigger", Button, Usage::Submit},
    {Control::PenPosition, Pen, "position", Position},
    {Control::PenTip, Pen, "tip"},
    {Control::XRAxis, XRController, "{Primary2DAxis}", Stick},
    {Control::XRTrigger, XRController, "trigger"},
    {Control::XRPrimary, XRController, "{PrimaryAction}"},
    {Control::XRSecondary, XRController, "secondaryButton"},
    {Control::XRPosition, XRController, "devicePosition", Position},
    {Control::XRRotation, XRController, "deviceRotation", Position},
}};
// Catches swapped rows while compiling, and a missing one too: the array has `Count` places, so
// the last would be left zeroed and read as `W` after higher numbers.
static_assert(std::ranges::is_sorted(Controls, {}, &ControlInfo::control), "a control's row is found by its number");

bool Matches(const ControlInfo& info, std::string_view path) {
    return (info.usage == Usage::Submit && path == "*/{Submit}") ||
           (info.usage == Usage::Cancel && path == "*/{Cancel}") ||
           path == fmt::format("<{}>/{}", NameOf(info.device), info.name);
}

} // namespace

const ControlInfo& InfoOf(Control control) {
    // There is no check of the range, so `Count` must not be passed: it is one past the last row.
    return Controls[static_cast<std::size_t>(control)];
}

std::vector<Control> FindControls(std::string_view path) {
    std::vector<Control> found;
    for (const ControlInfo& info : Controls) {
        if (Matches(info, path)) {
            found.push_back(info.control);
        }
    }
    return found;
}

} // namespace engine
