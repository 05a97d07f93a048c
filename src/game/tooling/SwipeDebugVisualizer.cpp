/*
 * Records the latest swipe and draws it on the screen and in the world, along with four arrows
 * that show where the grid's directions point. The callback set up in OnCreate overwrites
 * lastSwipe, and Draw reads it until it is too old. Both the recorded grid direction and the
 * arrows depend on Angle(), so they agree with each other as long as the settings stay the same.
 */
#include "game/tooling/SwipeDebugVisualizer.h"

#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DebugDraw.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Schema.h"
#include "game/player/IsometricSwipeConverter.h"
#include "game/player/SwipeInputHandler.h"

namespace game {
namespace {

using engine::Color;
using engine::DebugDraw;
using namespace IsometricSwipeConverter;

constexpr float SwipeLength = 100.0f;
constexpr float ZoneLength = 120.0f;
constexpr float DotRadius = 6.0f;
constexpr float Margin = 10.0f;
/// From the middle of a zone's label to its top left.
constexpr glm::vec2 LabelCorner{-20.0f, 15.0f};

struct Zone {
    std::string_view label;
    Color color;
};

/// Indexed by `Direction`.
constexpr std::array Zones{
    Zone{"UP\n(Forward)", {0.0f, 1.0f, 0.0f, 0.5f}},
    Zone{"DOWN\n(Back)", {1.0f, 0.0f, 0.0f, 0.5f}},
    Zone{"LEFT", {0.0f, 0.0f, 1.0f, 0.5f}},
    Zone{"RIGHT", {1.0f, 1.0f, 0.0f, 0.5f}},
};

// The two barbs are the shaft turned by 150 degrees either way and cut to a quarter, so they point
// back from the tip. A shaft of 120 gets barbs of 30.
void DrawArrow(DebugDraw& draw, glm::vec2 from, glm::vec2 along, Color color) {
    const glm::vec2 tip = from + along;
    draw.ScreenLine(from, tip, color);
    for (const float barb : {-150.0f, 150.0f}) {
        draw.ScreenLine(tip, tip + 0.25f * RotateSwipeDirection(along, barb), color);
    }
}

} // namespace

ENGINE_COMPONENT(SwipeDebugVisualizer);

float SwipeDebugVisualizer::SwipeVisualizationData::Age() const {
    // The subtraction is done in double and narrowed afterwards, so a short age stays exact even
    // when the clock has run for long.
    return static_cast<float>(engine::Clock::Get().Time() - timestamp);
}

void SwipeDebugVisualizer::Describe(engine::Schema<SwipeDebugVisualizer>& schema) {
    schema.Requires<SwipeInputHandler>();
    schema.Setting("showInGameView", &SwipeDebugVisualizer::showInGameView);
    schema.Setting("showInSceneView", &SwipeDebugVisualizer::showInSceneView);
    schema.Setting("displayTime", &SwipeDebugVisualizer::displayTime);
    schema.Setting("arrowSize", &SwipeDebugVisualizer::arrowSize);
    schema.Setting("swipeColor", &SwipeDebugVisualizer::swipeColor);
    schema.Setting("directionColor", &SwipeDebugVisualizer::directionColor);
    schema.Setting("showIsometricZones", &SwipeDebugVisualizer::showIsometricZones);
    schema.Setting("useIsometricConversion", &SwipeDebugVisualizer::useIsometricConversion);
    schema.Setting("isometricAngle", &SwipeDebugVisualizer::isometricAngle).Between(0.0f, 90.0f);
}

void SwipeDebugVisualizer::OnCreate() {
    // The handler is used without a null check here, which relies on the Requires in Describe.
    Object().Get<SwipeInputHandler>()->Detector().OnSwipeDetected.Add(this, [this](glm::vec2 direction) {
        const glm::vec2 start = Object().Get<SwipeInputHandler>()->Detector().SwipeStartPosition();
        // The end is not where the finger left the screen: it lies 100 times the direction from
        // the start. The grid direction is fixed now, with the angle in force at the time of the
        // swipe.
        lastSwipe = {start, start + SwipeLength * direction, direction, ConvertToGridDirection(direction, Angle()),
                     engine::Clock::Get().Time()};
    });
    DebugDraw::OnDraw.Add(this, &SwipeDebugVisualizer::Draw);
}

void SwipeDebugVisualizer::Draw(DebugDraw& draw) const {
    // Draw is subscribed once in OnCreate and stays so while the component is disabled, hence this
    // test.
    if (!IsActiveAndEnabled()) {
        return;
    }
    if (showInGameView && showIsometricZones) {
        DrawZones(draw);
    }
    if (lastSwipe && lastSwipe->IsActive()) {
        // The screen drawing lasts for displayTime but at most the 2 seconds of IsActive, while
        // the world line stays for the full 2 seconds.
        if (showInGameView && lastSwipe->Age() < displayTime) {
            DrawSwipe(draw, *lastSwipe);
        }
        if (showInSceneView) {
            DrawSwipeInWorld(draw, *lastSwipe);
        }
    }
}

void SwipeDebugVisualizer::DrawSwipe(DebugDraw& draw, const SwipeVisualizationData& swipe) const {
    // White with a falling alpha, so multiplying by it fades a colour without tinting it. With a
    // displayTime of 0.5, an age of 0.25 gives an alpha of 0.5. The age test in Draw keeps a
    // displayTime of zero from reaching this division.
    const Color fade{1.0f, 1.0f, 1.0f, 1.0f - swipe.Age() / displayTime};
    draw.ScreenLine(swipe.startPosition, swipe.endPosition, swipeColor * fade);
    draw.ScreenDot(swipe.startPosition, DotRadius, Color{0.0f, 1.0f, 0.0f, 1.0f} * fade);
    draw.ScreenDot(swipe.endPosition, DotRadius, Color{1.0f, 0.0f, 0.0f, 1.0f} * fade);
    const glm::vec2 taken = GetIsometricDirectionVectors(Angle()).at(static_cast<std::size_t>(swipe.gridDirection));
    DrawArrow(draw, swipe.endPosition, arrowSize * taken, directionColor * fade);
    draw.ScreenText(swipe.endPosition + glm::vec2{arrowSize, 0.0f},
                    fmt::format("Direction: {}", engine::NameOf(swipe.gridDirection)), directionColor * fade);
    draw.ScreenText({Margin, engine::Screen::Get().Size().y - Margin},
                    fmt::format("Swipe: ({:.2f}, {:.2f})", swipe.direction.x, swipe.direction.y), fade);
}

void SwipeDebugVisualizer::DrawSwipeInWorld(DebugDraw& draw, const SwipeVisualizationData& swipe) const {
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const auto inWorld = [&](glm::vec2 point) {
            const engine::Ray ray = camera->ScreenToRay(point);
            // One ray direction past the origin puts the line just in front of the camera. It is
            // worked out anew on each draw, so it moves along with the view.
            return ray.origin + ray.direction;
        };
        draw.Line(inWorld(swipe.startPosition), inWorld(swipe.endPosition), swipeColor);
    }
}

void SwipeDebugVisualizer::DrawZones(DebugDraw& draw) const {
    const glm::vec2 centre = engine::Screen::Get().Size() / 2.0f;
    const auto vectors = GetIsometricDirectionVectors(Angle());
    for (std::size_t index = 0; index < Zones.size(); ++index) {
        DrawArrow(draw, centre, ZoneLength * vectors.at(index), Zones.at(index).color);
        // Labels sit at 1.3 times the arrow's length, 156 from the centre against a tip at 120.
        // Their colour is the zone's with full alpha, so the text stays readable.
        draw.ScreenText(centre + 1.3f * ZoneLength * vectors.at(index) + LabelCorner, Zones.at(index).label,
                        {glm::vec3{Zones.at(index).color}, 1.0f});
    }
    draw.ScreenText(centre + glm::vec2{-90.0f, 1.6f * ZoneLength}, "Swipe Zones (Isometric)", Color{1.0f});
}

} // namespace game
