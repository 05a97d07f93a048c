#pragma once

#include <array>
#include <deque>
#include <variant>

#include "engine/core/Cell.h"
#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/core/Service.h"
#include "engine/input/Control.h"

namespace engine {

/// What the primary touch did in this frame.
enum class TouchPhase { None, Began, Held, Ended, Canceled };

/// The mouse with its left button, or the primary touch.
struct PointerEvent {
    /// `Canceled` ends a press that must not count as a click.
    enum class Kind { Moved, Pressed, Released, Canceled };

    Kind kind = Kind::Moved;
    /// In pixels from the lower left.
    glm::vec2 position{};
    /// A touch hovers over nothing once it is released.
    bool isTouch = false;
};

/// The state of the devices. The host queues their events, and each frame begins by playing them in order.
class Input : public Service<Input> {
public:
    // What widgets need, from whichever device.

    Event<const PointerEvent&> OnPointer;
    /// One step along one axis, with y upward.
    Event<Cell> OnNavigate;
    /// One step through the controls in turn: −1 back, 1 on.
    Event<int> OnStep;
    Event<> OnSubmit;
    Event<> OnCancel;

    // What actions need.

    Event<> OnControlsChanged;
    /// Raised in every frame, after its events.
    Event<> OnUpdated;

    glm::vec2 Value(Control control) const { return values[static_cast<std::size_t>(control)]; }
    /// Polling misses no press of the left mouse button or of the touch: each lasts a frame at least.
    bool IsPressed(Control control) const { return Value(control) != glm::vec2{}; }
    TouchPhase PrimaryTouchPhase() const { return touchPhase; }

    // For the host.

    /// A stick's value is its raw deflection, each axis from −1 to 1.
    void Queue(Control control, glm::vec2 value) { queue.emplace_back(Change{control, value}); }
    void QueueButton(Control control, bool pressed) { Queue(control, {pressed ? 1.0f : 0.0f, 0.0f}); }
    /// Lets go of all that is held on a device that was unplugged or has lost the window.
    void QueueReset(Device device) { queue.emplace_back(device); }

    /// The first step of a frame.
    void Update();

private:
    struct Change {
        Control control;
        glm::vec2 value;
    };

    void Play(Change change);
    void Play(Device lost);
    void Set(Control control, glm::vec2 value);
    void FollowPointer(Control control, glm::vec2 before);
    void FollowMenuControl(Control control, glm::vec2 before);
    void RaisePointer(PointerEvent::Kind kind, Device device);

    std::deque<std::variant<Change, Device>> queue;
    std::array<glm::vec2, static_cast<std::size_t>(Control::Count)> values{};
    TouchPhase touchPhase = TouchPhase::None;
    glm::vec2 touchStart{};
    bool pointerButtonChanged = false;
};

} // namespace engine
