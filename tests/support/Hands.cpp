/*
 * Turns gestures into queued input, one frame per change. Everything ends in Move, so the game
 * sees each position and each press in a frame of its own; a click takes three frames.
 */
#include "support/Hands.h"

#include "engine/input/Input.h"

using engine::Control;

// An x step wins over a y step, and a step of zero gives Down.
Control Hands::ArrowFor(engine::Cell step) {
    if (step.x != 0) {
        return step.x > 0 ? Control::Right : Control::Left;
    }
    return step.y > 0 ? Control::Up : Control::Down;
}

void Hands::Press(Control button) const {
    Move(button, {1.0f, 0.0f});
}

void Hands::Release(Control button) const {
    Move(button, {});
}

void Hands::Tap(Control button) const {
    Press(button);
    Release(button);
}

void Hands::TapEach(std::initializer_list<Control> buttons) const {
    for (const Control button : buttons) {
        Tap(button);
    }
}

void Hands::Stick(glm::vec2 deflection) const {
    Move(Control::LeftStick, deflection);
}

void Hands::MoveMouse(glm::vec2 point) const {
    Move(Control::MousePosition, point);
}

void Hands::Click(glm::vec2 point) const {
    Drag(point, point);
}

void Hands::Drag(glm::vec2 from, glm::vec2 to) const {
    Stroke(Control::MousePosition, Control::MouseLeft, from, to);
}

void Hands::Touch(glm::vec2 point) const {
    Swipe(point, point);
}

void Hands::Swipe(glm::vec2 from, glm::vec2 to) const {
    Stroke(Control::TouchPosition, Control::TouchPress, from, to);
}

void Hands::Move(Control control, glm::vec2 value) const {
    engine::Input::Get().Queue(control, value);
    runFrame();
}

void Hands::Stroke(Control position, Control button, glm::vec2 from, glm::vec2 to) const {
    Move(position, from);
    Press(button);
    // A drag passes through the midpoint, so the game sees movement while the button is held: five
    // frames in all. Equal points skip this, which is how Click and Touch work.
    if (to != from) {
        Move(position, (from + to) / 2.0f);
        Move(position, to);
    }
    Release(button);
}
