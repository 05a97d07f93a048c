#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// Lines up the rectangles inside its own. Those that stretch share what the others leave; without any, the line
/// is centred. Across the line each keeps its anchor.
class Stack : public Widget {
public:
    static void Describe(Schema<Stack>& schema);

protected:
    explicit Stack(int axis) : usualAxis(axis) {}

private:
    std::optional<glm::vec2> ContentSize(glm::vec2 room) const override;
    bool Arrange(glm::vec2 size) const override;
    int Axis() const;

    int usualAxis;
    float spacing = 0.0f;
    glm::vec2 padding{};
    bool turnsInPortrait = false;
};

/// From left to right.
class Row : public Stack {
public:
    Row() : Stack(0) {}
};

/// From top to bottom.
class Column : public Stack {
public:
    Column() : Stack(1) {}
};

} // namespace engine
