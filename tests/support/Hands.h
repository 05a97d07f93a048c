#pragma once

#include <functional>
#include <initializer_list>

#include "engine/core/Cell.h"
#include "engine/core/Geometry.h"
#include "engine/input/Control.h"

/// Works the devices as a player does, running a frame after every change. Points are pixels from the lower left.
class Hands {
public:
    explicit Hands(std::function<void()> runFrame) : runFrame(std::move(runFrame)) {}

    /// The arrow key for a step along one axis, with y upward.
    static engine::Control ArrowFor(engine::Cell step);

    void Press(engine::Control button) const;
    void Release(engine::Control button) const;
    void Tap(engine::Control button) const;
    void TapEach(std::initializer_list<engine::Control> buttons) const;
    /// Holds the gamepad's left stick there.
    void Stick(glm::vec2 deflection) const;

    void MoveMouse(glm::vec2 point) const;
    void Click(glm::vec2 point) const;
    void Drag(glm::vec2 from, glm::vec2 to) const;

    void Touch(glm::vec2 point) const;
    void Swipe(glm::vec2 from, glm::vec2 to) const;

private:
    void Move(engine::Control control, glm::vec2 value) const;
    void Stroke(engine::Control position, engine::Control button, glm::vec2 from, glm::vec2 to) const;

    std::function<void()> runFrame;
};
