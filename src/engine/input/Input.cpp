/*
 * Plays queued changes of devices into a table of present values and raises events for what they
 * mean. `Update` takes changes off the queue in order; each one is stored first, and only then
 * read as a pointer's doing and as a step or command in a menu. A lost device comes through the
 * same queue and clears its values at once. Handlers run in the middle of this, so the order of
 * storing and raising decides what they see.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

namespace engine {
namespace {

// Two limits keep a stick near the edge from flickering: a reach of 0.4 upholds a push but does
// not begin one.
constexpr float StickEngages = 0.5f;
constexpr float StickLetsGo = 0.35f;
/// A direction owns 22.5° to either side, and once taken holds out to 35°, whose cosine this is.
constexpr float StickKeepsDirection = 0.82f;
// In pixels, and inclusive: a finger put down at (100, 100) and lifted at (106, 108) has moved
// exactly 10 and still taps.
constexpr float TapRadius = 10.0f;

constexpr float Diagonal = std::numbers::sqrt2_v<float> / 2.0f;
constexpr std::array<glm::vec2, 8> StickDirections{{{0.0f, 1.0f},
                                                    {1.0f, 0.0f},
                                                    {0.0f, -1.0f},
                                                    {-1.0f, 0.0f},
                                                    {Diagonal, Diagonal},
                                                    {Diagonal, -Diagonal},
                                                    {-Diagonal, -Diagonal},
                                                    {-Diagonal, Diagonal}}};

glm::vec2 SectorOf(glm::vec2 value) {
    // All directions have length 1, so the greatest product belongs to the smallest angle, however
    // long `value` is.
    return std::ranges::max(StickDirections, {}, [value](glm::vec2 direction) { return glm::dot(value, direction); });
}

/// A trembling thumb must not read as a burst of new pushes. A push keeps the way it first pointed, so that which
/// side of a diagonal it leans to is not lost.
glm::vec2 SteadyStick(glm::vec2 raw, glm::vec2 held) {
    const float reach = glm::length(raw);
    const bool isHeld = held != glm::vec2{};
    if (reach < (isHeld ? StickLetsGo : StickEngages)) {
        return {};
    }
    // Below the engaging limit a push keeps its direction wherever it points. Beyond it, the angle
    // is taken from the middle of the held sector. With up held, (0.4, 0.6) has a reach of 0.72
    // and 0.6 is above 0.59, so it stays; (0.5, 0.6) needs 0.64 and becomes a new push.
    if (isHeld && (reach < StickEngages || glm::dot(raw, SectorOf(held)) >= StickKeepsDirection * reach)) {
        return held;
    }
    // The reach is at least 0.5 here, so this never divides by zero.
    return raw / reach;
}

Cell StepOfKey(Control key) {
    switch (key) {
    case Control::W:
    case Control::Up: return {0, 1};
    case Control::S:
    case Control::Down: return {0, -1};
    case Control::A:
    case Control::Left: return {-1, 0};
    case Control::D:
    case Control::Right: return {1, 0};
    default: return {};
    }
}

/// Along the axis it leans to most, and the vertical one when it leans to both alike.
Cell StepOfStick(glm::vec2 direction) {
    if (direction == glm::vec2{}) {
        return {};
    }
    // Zero would count as negative, but only the axis with the greater lean is asked, and that one
    // is not zero.
    const auto sign = [](float value) { return value > 0.0f ? 1 : -1; };
    return std::abs(direction.x) > std::abs(direction.y) ? Cell{sign(direction.x), 0} : Cell{0, sign(direction.y)};
}

} // namespace

void Input::Update() {
    // Began, Ended and Canceled last for one update: they are set while the queue is played and
    // replaced here at the next. A press and release queued together thus give Began now and Ended
    // in the following update.
    touchPhase = IsPressed(Control::TouchPress) ? TouchPhase::Held : TouchPhase::None;

    // What follows a pointer's press or release waits a frame, so that polling sees each, and where it happened.
    pointerButtonChanged = false;
    while (!queue.empty() && !pointerButtonChanged) {
        const auto next = queue.front();
        queue.pop_front();
        std::visit([this](auto event) { Play(event); }, next);
    }
    OnUpdated.Raise();
}

void Input::Play(Change change) {
    const Control control = change.control;
    const glm::vec2 before = Value(control);
    const bool isStick = InfoOf(control).kind == ControlKind::Stick;
    const glm::vec2 value = isStick ? SteadyStick(change.value, before) : change.value;
    // A repeated value ends here, so a key that stays down does not step through a menu again.
    if (value != before) {
        Set(control, value);
        FollowPointer(control, before);
        FollowMenuControl(control, before);
    }
}

void Input::Play(Device lost) {
    // Both have to be asked before the values are cleared.
    const bool touchIsCut = lost == Device::Touchscreen && IsPressed(Control::TouchPress);
    const bool clickIsCut = lost == Device::Mouse && IsPressed(Control::MouseLeft);

    // All at once: letting go of two keys one by one would read as a turn towards the second.
    for (std::size_t index = 0; index < values.size(); ++index) {
        const ControlInfo& info = InfoOf(static_cast<Control>(index));
        // Positions stay, because the cancelling event below still reports where the pointer was.
        if (info.device == lost && info.kind != ControlKind::Position) {
            values[index] = {};
        }
    }
    OnControlsChanged.Raise();

    if (touchIsCut) {
        touchPhase = TouchPhase::Canceled;
    }
    if (touchIsCut || clickIsCut) {
        RaisePointer(PointerEvent::Kind::Canceled, lost);
    }
}

void Input::Set(Control control, glm::vec2 value) {
    glm::vec2& stored = values[static_cast<std::size_t>(control)];
    stored = value;
    OnControlsChanged.Raise();
    // Listeners are told twice, once with the value and once with zero. As the stored value is
    // zero again, the next equal impulse is not taken for a repetition.
    if (InfoOf(control).kind == ControlKind::Impulse) {
        stored = {};
        OnControlsChanged.Raise();
    }
}

void Input::FollowPointer(Control control, glm::vec2 before) {
    using enum PointerEvent::Kind;
    const bool pressed = IsPressed(control);
    switch (control) {
    case Control::MousePosition:
        // Set directly and not queued, so the delta is out before the move is raised.
        Set(Control::MouseDelta, Value(control) - before);
        RaisePointer(Moved, Device::Mouse);
        break;
    case Control::MouseLeft: RaisePointer(pressed ? Pressed : Released, Device::Mouse); break;
    case Control::TouchPosition:
        if (IsPressed(Control::TouchPress)) {
            RaisePointer(Moved, Device::Touchscreen);
        }
        break;
    case Control::TouchPress:
        touchPhase = pressed ? TouchPhase::Began : TouchPhase::Ended;
        if (pressed) {
            // Takes the position known by now, so a touch's position has to be queued ahead of its
            // press.
            touchStart = Value(Control::TouchPosition);
        } else if (glm::distance(touchStart, Value(Control::TouchPosition)) <= TapRadius) {
            // Only the distance between start and end counts, not the time or the way between. The
            // tap is reported before the release.
            Set(Control::TouchTap, {1.0f, 0.0f});
        }
        RaisePointer(pressed ? Pressed : Released, Device::Touchscreen);
        break;
    default: break;
    }
}

void Input::FollowMenuControl(Control control, glm::vec2 before) {
    if (!IsPressed(control)) {
        return;
    }
    const ControlInfo& info = InfoOf(control);
    switch (info.usage) {
    // A control with a usage returns here and never navigates as well.
    case Usage::Submit: OnSubmit.Raise(); return;
    case Usage::Cancel: OnCancel.Raise(); return;
    case Usage::Previous: OnStep.Raise(-1); return;
    case Usage::Next: OnStep.Raise(1); return;
    case Usage::None: break;
    }
    if (info.kind == ControlKind::Stick) {
        // Compares steps, not directions: a stick that turns from (0.6, 0.8) to (0, 1) still
        // points up and raises nothing.
        if (const Cell step = StepOfStick(Value(control)); step != StepOfStick(before)) {
            OnNavigate.Raise(step);
        }
    } else if (const Cell step = StepOfKey(control); step != Cell{}) {
        OnNavigate.Raise(step);
    }
}

void Input::RaisePointer(PointerEvent::Kind kind, Device device) {
    // Everything but a move ends the loop in `Update`, a cancelled press included.
    pointerButtonChanged |= kind != PointerEvent::Kind::Moved;
    const bool isTouch = device == Device::Touchscreen;
    OnPointer.Raise({kind, Value(isTouch ? Control::TouchPosition : Control::MousePosition), isTouch});
}

} // namespace engine
