#pragma once

#include <span>
#include <vector>

#include "engine/widgets/Widget.h"

namespace engine {

/// An area of the interface, anchored in the rectangle above it. Its own space has its middle as origin, y upward.
/// The object's local position, rotation and scale act on top of the layout, and disturb no neighbour.
class Rectangle final : public Component {
public:
    static void Describe(Schema<Rectangle>& schema);

    /// As laid out, in canvas units.
    glm::vec2 Size() const;
    void SetSize(glm::vec2 value);

    /// None while the rectangle is not on a canvas, or scaled to nothing.
    std::optional<glm::vec2> ToLocal(glm::vec2 screenPoint) const;
    glm::vec2 ToScreen(glm::vec2 localPoint) const;
    /// The box on the screen that holds it where it was last placed, in pixels from the lower left; none while it is
    /// not laid out.
    std::optional<Bounds> ScreenBounds() const;

    /// It hides the play beneath it, so a camera keeps what it follows out from under it.
    bool CoversPlay() const { return coversPlay; }

    // For widgets that arrange others.

    std::span<const Ref<Rectangle>> Children() const { return children; }
    /// Whether it takes what room there is along that axis.
    bool Stretches(int axis) const { return !hugsContent && WantedSize()[axis] <= 0.0f; }
    glm::vec2 Measure(glm::vec2 room) const;
    /// Anchors it in an area of its parent's space, and lays out all inside it.
    void LayOut(glm::vec2 areaCentre, glm::vec2 areaSize);

private:
    friend class Widgets;

    /// What differs while the window is taller than wide.
    struct Portrait {
        static void Describe(Schema<Portrait>& schema);

        std::optional<glm::vec2> anchor;
        std::optional<glm::vec2> offset;
        std::optional<glm::vec2> size;
    };

    void OnEnable() override;
    void OnDisable() override;

    glm::vec2 WantedSize() const;
    /// Lists anew the widgets and rectangles that are in play, here and below.
    void Gather();
    void GatherChildren(const SceneObject& holder);
    void Place(const Placement& above);
    // These two go by the last placement.
    std::optional<glm::vec2> Unproject(glm::vec2 screenPoint) const;
    bool Catches(glm::vec2 screenPoint) const;

    glm::vec2 anchor{0.5f};
    glm::vec2 offset{};
    /// Zero or less counts from the parent's size.
    glm::vec2 size{};
    Portrait portrait;
    bool hugsContent = false;
    bool onTop = false;
    bool coversPlay = false;

    std::vector<Ref<Rectangle>> children;
    std::vector<Ref<Widget>> widgets;
    glm::vec2 centre{};
    std::optional<glm::vec2> laidOutSize;
    Placement placement;
};

} // namespace engine
