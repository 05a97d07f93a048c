#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"

namespace engine {

class CameraPass;
class ScreenList;

/// Shapes for developers, drawn over everything through the main camera.
class DebugDraw {
public:
    /// Raised for every drawn frame while debug drawing is on, and never otherwise.
    static inline Event<DebugDraw&> OnDraw;

    static bool IsOn() { return on; }
    static void SetOn(bool value) { on = value; }

    DebugDraw(CameraPass& world, ScreenList& screen) : world(world), screen(screen) {}

    void Line(glm::vec3 from, glm::vec3 to, Color color);
    void WireBox(glm::vec3 centre, glm::vec3 size, Color color);
    void Box(glm::vec3 centre, glm::vec3 size, Color color);
    void WireSphere(glm::vec3 centre, float radius, Color color);
    void Sphere(glm::vec3 centre, float radius, Color color);

    // The overlay, in pixels from the lower left.

    void ScreenLine(glm::vec2 from, glm::vec2 to, Color color, float width = 2.0f);
    void ScreenDot(glm::vec2 centre, float radius, Color color);
    void ScreenText(glm::vec2 topLeft, std::string_view text, Color color, float fontSize = 16.0f);

private:
    static inline bool on = false;

    CameraPass& world;
    ScreenList& screen;
};

} // namespace engine
