#pragma once

#include <optional>

#include <glm/mat3x3.hpp>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;
class Rectangle;

/// What a rectangle hands down to all that lies in it.
struct Placement {
    glm::mat3 toScreen{1.0f};
    float alpha = 1.0f;
    bool takesPointer = true;
};

/// How a widget meets the pointer.
enum class PointerRole { Ignores, Blocks, Clickable };

/// A component that lives in a rectangle of the interface. It may lay out, draw and take the pointer.
class Widget : public Component {
public:
    static void Describe(Schema<Widget>& schema);

    Rectangle& GetRectangle() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Rectangle;
    friend class Widgets;

    /// The size that its content needs, given so much room.
    virtual std::optional<glm::vec2> ContentSize(glm::vec2 /*room*/) const { return std::nullopt; }
    /// May lay out the rectangles inside its own, in place of their anchors; true if it did.
    virtual bool Arrange(glm::vec2 /*size*/) const { return false; }
    virtual void Affect(Placement& /*placement*/) const {}
    /// Draws about the origin, which is the middle of its rectangle.
    virtual void Draw(const Painter& /*painter*/, glm::vec2 /*size*/) const {}

    virtual PointerRole Role() const { return PointerRole::Ignores; }
    // A clickable widget that is pressed keeps the pointer until it is released.
    virtual void OnPress(glm::vec2 /*screenPoint*/) {}
    virtual void OnDrag(glm::vec2 /*screenPoint*/) {}
    /// The press has ended on the widget itself.
    virtual void OnClick() {}
};

} // namespace engine
