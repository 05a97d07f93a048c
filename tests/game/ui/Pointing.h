#pragma once

#include "engine/widgets/Rectangle.h"
#include "engine/widgets/Widgets.h"
#include "support/TestWorld.h"

/// The middle of the widget of that name that can be clicked now. Throws when there is none, which fails the test.
inline glm::vec2 MiddleOf(std::string_view name) {
    for (const engine::Widget* widget : engine::Widgets::Get().Reachable()) {
        if (widget->Object().Name() == name) {
            return widget->GetRectangle().ToScreen({});
        }
    }
    throw std::runtime_error{std::string{name} + " cannot be clicked"};
}

inline void ClickOn(const TestWorld& world, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        world.hands.Click(MiddleOf(name));
    }
}
