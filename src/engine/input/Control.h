#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class Device { Keyboard, Mouse, Touchscreen, Gamepad, Joystick, Pen, XRController };

constexpr auto EnumNames(Device /*value*/) {
    return std::array{"Keyboard", "Mouse", "Touchscreen", "Gamepad", "Joystick", "Pen", "XRController"};
}

// clang-format off
/// One key, button, stick or position of a device. Its value is a vector with y upward; a button's is (1, 0) or zero.
/// Keys are named for their place on a US keyboard, and of several touches only the first counts.
enum class Control : std::uint8_t {
    W, A, S, D, C, E, P, Q, R, Digit1, Digit2, Digit3, Digit4,
    Up, Down, Left, Right, Space, Enter, Escape, Tab, Backspace, LeftShift,
    MousePosition, MouseDelta, MouseScroll, MouseLeft, MouseRight, MouseMiddle,
    TouchPosition, TouchPress, TouchTap,
    LeftStick, RightStick, Dpad, PadSouth, PadEast, PadWest, PadNorth, LeftStickPress,
    PadStart, LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
    JoystickStick, JoystickHat, JoystickTrigger,
    PenPosition, PenTip,
    XRAxis, XRTrigger, XRPrimary, XRSecondary, XRPosition, XRRotation,
    Count
};
// clang-format on

enum class ControlKind {
    Button,
    /// Rests at zero, or has length 1: the way it was pushed, which it keeps while it stays in one of eight sectors.
    Stick,
    /// In pixels from the lower left.
    Position,
    /// Goes back to zero as soon as it has been reported.
    Impulse,
};

/// What a control means in menus, whatever its device. Previous and Next step through a menu's controls in turn.
enum class Usage { None, Submit, Cancel, Previous, Next };

struct ControlInfo {
    Control control;
    Device device;
    std::string_view name;
    ControlKind kind = ControlKind::Button;
    Usage usage = Usage::None;
};

const ControlInfo& InfoOf(Control control);

/// The control of a path such as "<Keyboard>/w", or all those of a usage: "*/{Submit}". Empty for any other text.
std::vector<Control> FindControls(std::string_view path);

} // namespace engine
