/*
 * Turns simple shapes into geometry for two targets: world shapes become lines and scaled meshes
 * in a camera pass, and overlay shapes become quads, triangles and text in the screen list.
 * Outlines are closed loops of points whose edges are visited in turn. The methods write straight
 * into the pass or list given at construction and keep nothing themselves.
 */
#include "engine/graphics/DebugDraw.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/graphics/Painter.h"
#include "engine/graphics/ScreenList.h"
#include "engine/graphics/Shapes.h"
#include "engine/graphics/TextLayout.h"
#include "engine/scene/Reader.h"

namespace engine {
namespace {

constexpr float LineWidth = 0.025f;
constexpr int CircleSides = 24;

template <class Visitor>
void ForEachEdge(const std::vector<glm::vec2>& outline, Visitor visit) {
    // The modulo joins the last point back to the first: with 24 points, edge 23 runs from point
    // 23 to point 0. An empty outline visits nothing.
    for (std::size_t index = 0; index < outline.size(); ++index) {
        visit(outline[index], outline[(index + 1) % outline.size()]);
    }
}

void AddModel(CameraPass& pass, const std::string& model, glm::vec3 centre, glm::vec3 size, Color color) {
    // Translation times scale sizes the mesh about its own origin and then moves it. The other
    // order would scale the centre as well.
    pass.AddMesh(*LoadAsset<Mesh>(model), {glm::scale(glm::translate(glm::mat4{1.0f}, centre), size), color});
}

} // namespace

void DebugDraw::Line(glm::vec3 from, glm::vec3 to, Color color) {
    world.AddLine({from, LineWidth, color}, {to, LineWidth, color});
}

void DebugDraw::WireBox(glm::vec3 centre, glm::vec3 size, Color color) {
    const auto corner = [&](glm::vec2 point, float y) { return centre + glm::vec3{point.x, y * size.y, point.y}; };
    // Each edge of the floor rectangle gives a bottom line, a top line and the upright at its
    // first corner, so no upright is drawn twice.
    ForEachEdge(Shapes::Rectangle({size.x, size.z}), [&](glm::vec2 from, glm::vec2 to) {
        Line(corner(from, -0.5f), corner(to, -0.5f), color);
        Line(corner(from, 0.5f), corner(to, 0.5f), color);
        Line(corner(from, -0.5f), corner(from, 0.5f), color);
    });
}

void DebugDraw::Box(glm::vec3 centre, glm::vec3 size, Color color) {
    AddModel(world, "Cube", centre, size, color);
}

void DebugDraw::WireSphere(glm::vec3 centre, float radius, Color color) {
    // The columns are two world axes, so `plane * point` lays the flat circle into the plane they
    // span.
    for (const glm::mat2x3& plane : {glm::mat2x3{WorldRight, WorldUp}, glm::mat2x3{WorldUp, WorldForward},
                                     glm::mat2x3{WorldForward, WorldRight}}) {
        ForEachEdge(Shapes::Circle(radius, CircleSides),
                    [&](glm::vec2 from, glm::vec2 to) { Line(centre + plane * from, centre + plane * to, color); });
    }
}

void DebugDraw::Sphere(glm::vec3 centre, float radius, Color color) {
    // The scale is the diameter: a radius of 0.5 leaves the mesh at its own size.
    AddModel(world, "Sphere", centre, glm::vec3{2.0f * radius}, color);
}

void DebugDraw::ScreenLine(glm::vec2 from, glm::vec2 to, Color color, float width) {
    // The line's direction turned by a quarter, half the width long. From (0, 0) to (10, 0) at
    // width 2 it is (0, 1), so the quad reaches one pixel to either side.
    const glm::vec2 across = UnitOrZero({from.y - to.y, to.x - from.x, 0.0f}) * (width * 0.5f);
    screen.AddQuad(
        nullptr,
        {{{from - across, {}, color}, {from + across, {}, color}, {to + across, {}, color}, {to - across, {}, color}}});
}

void DebugDraw::ScreenDot(glm::vec2 centre, float radius, Color color) {
    // A fan: each side of the circle makes a triangle with the centre.
    ForEachEdge(Shapes::Circle(radius, CircleSides), [&](glm::vec2 from, glm::vec2 to) {
        screen.AddTriangle(nullptr, {centre, {}, color}, {centre + from, {}, color}, {centre + to, {}, color});
    });
}

void DebugDraw::ScreenText(glm::vec2 topLeft, std::string_view text, Color color, float fontSize) {
    const TextLayout lines{text, false, TextAlignment::Left, std::numeric_limits<float>::infinity()};
    ScreenPainter{screen, glm::mat3{1.0f}, 1.0f, 1.0f}.DrawText(lines, topLeft, fontSize, color);
}

} // namespace engine
