/*
 * Declares a component that remembers one swipe and shows it for a short while, next to a fixed
 * display of the swipe zones. A new swipe replaces the one before.
 */
#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "game/grid/Direction.h"

namespace engine {
class DebugDraw;
}

namespace game {

/// A debug drawing of the last swipe, and of where on the screen the grid's directions point.
class SwipeDebugVisualizer : public engine::Component {
public:
    // A snapshot of one swipe. The positions are in screen coordinates, and timestamp is the
    // clock's time when it was detected.
    struct SwipeVisualizationData {
        glm::vec2 startPosition{};
        glm::vec2 endPosition{};
        glm::vec2 direction{};
        Direction gridDirection{};
        double timestamp = 0.0;

        float Age() const;
        bool IsActive() const { return Age() < 2.0f; }
    };

    static void Describe(engine::Schema<SwipeDebugVisualizer>& schema);

private:
    void OnCreate() override;
    void Draw(engine::DebugDraw& draw) const;
    void DrawSwipe(engine::DebugDraw& draw, const SwipeVisualizationData& swipe) const;
    void DrawSwipeInWorld(engine::DebugDraw& draw, const SwipeVisualizationData& swipe) const;
    void DrawZones(engine::DebugDraw& draw) const;
    // An angle of zero stands for no isometric conversion, so callers need no separate case.
    float Angle() const { return useIsometricConversion ? isometricAngle : 0.0f; }

    bool showInGameView = true;
    bool showInSceneView = true;
    float displayTime = 0.5f;
    float arrowSize = 30.0f;
    engine::Color swipeColor{0.0f, 1.0f, 1.0f, 1.0f};
    engine::Color directionColor{1.0f, 1.0f, 0.0f, 1.0f};
    bool showIsometricZones = true;
    bool useIsometricConversion = true;
    float isometricAngle = 45.0f;
    // Empty until the first swipe. It is not cleared afterwards; Draw skips it by its age instead.
    std::optional<SwipeVisualizationData> lastSwipe;
};

} // namespace game
