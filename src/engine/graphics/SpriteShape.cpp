/*
 * Reads a shape from data and tells, for a point, its colour and its signed distance to the
 * shape's edge, negative inside. Read takes the common members and leaves the geometry to
 * ReadForm, which picks Box, Sector or Path and sets the heights between which the colour blends.
 * Distance asks the chosen form and then applies the outline.
 */
#include "engine/graphics/SpriteShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/scene/Reader.h"

namespace engine {
namespace {

glm::vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

// Positive if `b` lies anticlockwise from `a`; for a unit `a` it is the distance of `b` from the
// line along `a`.
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The distance to where two half planes meet with a rounded corner, from the distances to each.
float RoundedCorner(glm::vec2 distances, float radius) {
    // Outside both planes the length counts, otherwise the larger distance: with radius 0, (3, 4)
    // gives 5 and (-2, -1) gives -1. With radius 1 the sharp corner (0, 0) gives 0.41 and so lies
    // outside.
    const glm::vec2 beyond = distances + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

std::vector<float> ReadNumbers(const Data& data, std::size_t count) {
    std::vector<float> numbers;
    for (const Data& item : data.Items(count)) {
        numbers.push_back(item.Float());
    }
    return numbers;
}

float ReadLength(const Data& shape, std::string_view key) {
    const Data* given = shape.Find(key);
    if (given && given->Float() < 0.0f) {
        given->Expected("a number of at least 0");
    }
    return given ? given->Float() : 0.0f;
}

} // namespace

SpriteShape SpriteShape::Read(const Data& data, Reader& reader) {
    data.AllowOnly({"box", "circle", "sector", "polygon", "line", "radius", "gap", "outline", "blur", "color",
                    "colorBelow", "erases"});
    SpriteShape shape;
    shape.radius = ReadLength(data, "radius");
    shape.outline = ReadLength(data, "outline");
    shape.blur = ReadLength(data, "blur");
    shape.erases = data.Find("erases") && data.At("erases").Bool();
    shape.color = data.Find("color") ? reader.As<Color>(data.At("color")) : Color{1.0f};
    // Falls back to `color`, which must be read first; the shape is then plain.
    shape.colorBelow = data.Find("colorBelow") ? reader.As<Color>(data.At("colorBelow")) : shape.color;
    // Comes after the common members because a circle replaces `radius`.
    shape.ReadForm(data, reader);
    return shape;
}

void SpriteShape::ReadForm(const Data& data, Reader& reader) {
    if (const Data* box = data.Find("box")) {
        const auto n = ReadNumbers(*box, 4);
        // Given as centre and full size, kept as centre and half size.
        form = Box{{n[0], n[1]}, {n[2] / 2, n[3] / 2}};
        heights = {n[1] - n[3] / 2, n[1] + n[3] / 2};
    } else if (const Data* circle = data.Find("circle")) {
        const auto n = ReadNumbers(*circle, 3);
        radius = n[2];
        // A box whose corners are rounded by its whole half size is a circle: the radius cancels
        // out, and the distance is the length from the centre minus the radius.
        form = Box{{n[0], n[1]}, glm::vec2{radius}};
        heights = {n[1] - radius, n[1] + radius};
    } else if (const Data* sector = data.Find("sector")) {
        const auto n = ReadNumbers(*sector, 6);
        // Angles are in degrees. From 0 to 90, `middle` points to 45 and `edge` holds the half
        // angle, also 45, measured from `middle`.
        form = Sector{{n[0], n[1]},           n[2], n[3], Heading((n[4] + n[5]) / 2), Heading((n[5] - n[4]) / 2),
                      ReadLength(data, "gap")};
        // Spans the full circle, whatever the angles, so sectors of one ring share a single
        // gradient.
        heights = {n[1] - n[3], n[1] + n[3]};
    } else if (const Data* path = data.Find("polygon") ? data.Find("polygon") : data.Find("line")) {
        const auto points = reader.As<std::vector<glm::vec2>>(*path);
        if (points.size() < 2) {
            path->Expected("at least two points");
        }
        form = Path{points, path->Key() == "polygon"};
        const auto [lowest, highest] = std::ranges::minmax(points, {}, [](glm::vec2 point) { return point.y; });
        heights = {lowest.y, highest.y};
    } else {
        data.Fail(R"(expected a member "box", "circle", "sector", "polygon" or "line")");
    }
}

float SpriteShape::Distance(glm::vec2 point) const {
    const float distance = std::visit([&](const auto& kind) { return kind.Distance(point, radius); }, form);
    // Keeps a band inside the edge. For an outline of 2, distances 0 and -2 become 0, -1 stays -1,
    // and -3 becomes 1, outside.
    return outline > 0.0f ? std::abs(distance + outline / 2) - outline / 2 : distance;
}

Color SpriteShape::ColorAt(glm::vec2 point) const {
    const float span = heights.y - heights.x;
    // A level line has no height and takes `color`, which avoids dividing by zero.
    return span > 0.0f ? glm::mix(colorBelow, color, std::clamp((point.y - heights.x) / span, 0.0f, 1.0f)) : color;
}

float SpriteShape::Box::Distance(glm::vec2 point, float radius) const {
    return RoundedCorner(glm::abs(point - centre) - halfSize, radius);
}

float SpriteShape::Sector::Distance(glm::vec2 point, float radius) const {
    const glm::vec2 offset = point - centre;
    // Turns the point into a frame where `middle` is the x axis and folds it onto one side, so
    // that a single edge stands for both.
    const glm::vec2 folded{glm::dot(offset, middle), std::abs(Cross(middle, offset))};
    const float length = glm::length(offset);
    // Half the gap is taken off at each straight edge, which leaves neighbouring sectors a full
    // gap apart.
    return RoundedCorner({std::max(inner - length, length - outer), Cross(edge, folded) + gap / 2}, radius);
}

float SpriteShape::Path::Distance(glm::vec2 point, float radius) const {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // A filled path starts with the segment from the last point back to the first; a line leaves
    // it out.
    for (std::size_t index = filled ? 0 : 1; index < points.size(); ++index) {
        const glm::vec2 from = index == 0 ? points.back() : points[index - 1];
        const glm::vec2 along = points[index] - from;
        const glm::vec2 offset = point - from;
        // The lower bound covers repeated points, whose segment has no length.
        const float share = glm::dot(offset, along) / std::max(glm::dot(along, along), 1e-12f);
        const glm::vec2 apart = offset - along * std::clamp(share, 0.0f, 1.0f);
        nearest = std::min(nearest, glm::dot(apart, apart));
        // Counting an end at exactly this height as below makes a corner shared by two segments
        // count correctly.
        const bool straddles = (from.y <= point.y) != (points[index].y <= point.y);
        // Flips for each segment that crosses the ray from the point towards +x; an odd number of
        // crossings means inside.
        inside ^= straddles && (Cross(along, offset) > 0.0f) == (along.y > 0.0f);
    }
    // Squared distances suffice for the comparison, so one root is enough. The radius widens the
    // path on all sides, which makes it half the width of a line.
    return (filled && inside ? -1.0f : 1.0f) * std::sqrt(nearest) - radius;
}

} // namespace engine
