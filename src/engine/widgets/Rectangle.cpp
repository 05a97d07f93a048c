/*
 * Works out where each rectangle lies, in steps that Widgets starts at the canvases and that
 * descend from there. Gather lists the widgets and child rectangles in play, and LayOut gives
 * sizes and centres in the parent's space, which hold until the layout is invalidated. Place then
 * combines them with the object's own position, rotation and scale into a matrix to the screen.
 * Size, ToLocal and ToScreen bring the steps they need up to date first, while Unproject, Catches
 * and ScreenBounds read the last results as they stand.
 */
#include "engine/widgets/Rectangle.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Schema.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Widgets.h"

namespace engine {
namespace {

// Each portrait setting stands in for the usual one by itself, so a rectangle may override only
// its offset, say, and keep the rest.
template <class T>
T Oriented(const T& usual, const std::optional<T>& inPortrait) {
    return Canvas::IsPortrait() ? inPortrait.value_or(usual) : usual;
}

} // namespace

ENGINE_COMPONENT(Rectangle);

void Rectangle::Describe(Schema<Rectangle>& schema) {
    schema.Setting("anchor", &Rectangle::anchor).Between(0.0f, 1.0f);
    schema.Setting("offset", &Rectangle::offset);
    schema.Setting("size", &Rectangle::size);
    schema.Setting("portrait", &Rectangle::portrait);
    schema.Setting("hugsContent", &Rectangle::hugsContent);
    schema.Setting("onTop", &Rectangle::onTop);
    schema.Setting("coversPlay", &Rectangle::coversPlay);
}

void Rectangle::Portrait::Describe(Schema<Portrait>& schema) {
    schema.Setting("anchor", &Portrait::anchor).Between(0.0f, 1.0f);
    schema.Setting("offset", &Portrait::offset);
    schema.Setting("size", &Portrait::size);
}

void Rectangle::OnEnable() {
    Widgets::Get().InvalidateLayout();
}

void Rectangle::OnDisable() {
    // Without a size, ToLocal and ScreenBounds answer none, and Size falls back on the wanted
    // size.
    laidOutSize.reset();
    Widgets::Get().InvalidateLayout();
}

glm::vec2 Rectangle::Size() const {
    Widgets::Get().UpdateLayout();
    return laidOutSize.value_or(glm::max(WantedSize(), 0.0f));
}

void Rectangle::SetSize(glm::vec2 value) {
    // A spring that overshoots below zero must not make it stretch.
    value = glm::max(value, 0.001f);
    if (WantedSize() != value) {
        size = value;
        // A portrait size would win over the new one while the window is upright, so it is dropped
        // and the new size holds both ways.
        portrait.size.reset();
        Widgets::Get().InvalidateLayout();
    }
}

std::optional<glm::vec2> Rectangle::ToLocal(glm::vec2 screenPoint) const {
    Widgets::Get().UpdatePlacement();
    return Unproject(screenPoint);
}

std::optional<glm::vec2> Rectangle::Unproject(glm::vec2 screenPoint) const {
    // A matrix that flattens the area, as a scale of zero does, has no inverse.
    if (!laidOutSize || std::abs(glm::determinant(placement.toScreen)) < 1e-9f) {
        return std::nullopt;
    }
    return glm::vec2{glm::inverse(placement.toScreen) * glm::vec3{screenPoint, 1.0f}};
}

glm::vec2 Rectangle::ToScreen(glm::vec2 localPoint) const {
    Widgets::Get().UpdatePlacement();
    return placement.toScreen * glm::vec3{localPoint, 1.0f};
}

std::optional<Bounds> Rectangle::ScreenBounds() const {
    if (!laidOutSize) {
        return std::nullopt;
    }
    const glm::vec2 half = *laidOutSize / 2.0f;
    const glm::vec2 corner = placement.toScreen * glm::vec3{-half, 1.0f};
    Bounds bounds{.min = {corner, 0.0f}, .max = {corner, 0.0f}};
    // All four corners are needed, because a turned rectangle can reach furthest with any of them.
    for (const glm::vec2 other : {glm::vec2{half.x, -half.y}, glm::vec2{-half.x, half.y}, half}) {
        const glm::vec2 point = placement.toScreen * glm::vec3{other, 1.0f};
        bounds = bounds.Including({.min = {point, 0.0f}, .max = {point, 0.0f}});
    }
    return bounds;
}

bool Rectangle::Catches(glm::vec2 screenPoint) const {
    const auto point = Unproject(screenPoint);
    // The size is read last: a point exists only if there is a size.
    return placement.takesPointer && point && glm::all(glm::lessThanEqual(glm::abs(*point), *laidOutSize / 2.0f));
}

glm::vec2 Rectangle::WantedSize() const {
    return Oriented(size, portrait.size);
}

glm::vec2 Rectangle::Measure(glm::vec2 room) const {
    const glm::vec2 wanted = WantedSize();
    // The step is 1 where the wanted size is zero or less, and 0 elsewhere. In a room of 300, a
    // wanted 50 stays 50, 0 becomes 300 and -20 becomes 280.
    const glm::vec2 full = glm::max(wanted + room * glm::step(wanted, glm::vec2{0.0f}), 0.0f);
    if (hugsContent) {
        for (const Ref<Widget>& widget : widgets) {
            // The first widget with a content size decides; if none has one, the full size stands.
            if (const auto content = widget->ContentSize(full)) {
                return *content;
            }
        }
    }
    return full;
}

void Rectangle::LayOut(glm::vec2 areaCentre, glm::vec2 areaSize) {
    const glm::vec2 own = laidOutSize.emplace(Measure(areaSize));
    const glm::vec2 at = Oriented(anchor, portrait.anchor);
    // The anchor picks the same relative point in the area and in the rectangle, and lays one on
    // the other. In an area 100 wide, a width of 20 with anchor 0 gives -50 + 10 = -40, so the
    // left edges meet.
    centre = areaCentre + (at - 0.5f) * areaSize - (at - 0.5f) * own + Oriented(offset, portrait.offset);
    // The first widget to arrange the children ends the search, and only if none does are they
    // anchored one by one. Their centres count from the middle of this rectangle.
    if (std::ranges::none_of(widgets, [own](const Ref<Widget>& widget) { return widget->Arrange(own); })) {
        for (const Ref<Rectangle>& child : children) {
            child->LayOut({}, own);
        }
    }
}

void Rectangle::Gather() {
    widgets.clear();
    for (const auto& component : Object().Components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (widget && widget->IsActiveAndEnabled() && !widget->IsBeingDestroyed()) {
            widgets.emplace_back(widget);
        }
    }
    children.clear();
    GatherChildren(Object());
}

void Rectangle::GatherChildren(const SceneObject& holder) {
    for (const auto& child : holder.Children()) {
        auto* rectangle = child->Get<Rectangle>();
        if (!rectangle) {
            // An object without a rectangle is looked through, so its children attach here. One
            // whose rectangle is out of play hides all below it.
            GatherChildren(*child);
        } else if (rectangle->IsActiveAndEnabled() && !rectangle->IsBeingDestroyed()) {
            children.emplace_back(rectangle);
            rectangle->Gather();
        }
    }
}

void Rectangle::Place(const Placement& above) {
    const SceneObject& owner = Object();
    const glm::mat3 turn = glm::mat3_cast(owner.LocalRotation());
    const glm::vec3 scale = owner.LocalScale();
    placement = above;
    // The columns are the turned and scaled x and y axes and the shifted centre. Turning and
    // scaling therefore happen about the rectangle's middle and carry its children along.
    placement.toScreen *=
        glm::mat3{glm::vec3{glm::vec2{turn[0]} * scale.x, 0.0f}, glm::vec3{glm::vec2{turn[1]} * scale.y, 0.0f},
                  glm::vec3{centre + glm::vec2{owner.LocalPosition()}, 1.0f}};
    for (const Ref<Widget>& widget : widgets) {
        // Widgets may change the placement, so they have to come before the children inherit it.
        widget->Affect(placement);
    }
    for (const Ref<Rectangle>& child : children) {
        child->Place(placement);
    }
}

} // namespace engine
