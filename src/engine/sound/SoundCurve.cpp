/*
 * Reads a curve from a list of points and evaluates it. `At` needs at least one point and a rising
 * order, and `Read` refuses data without them.
 */
#include "engine/sound/SoundCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Reader.h"

namespace engine {

SoundCurve SoundCurve::Read(const Data& data, Reader& reader) {
    SoundCurve curve{reader.As<std::vector<glm::vec2>>(data)};
    if (curve.points.empty() || !std::ranges::is_sorted(curve.points, {}, [](glm::vec2 point) { return point.x; })) {
        data.Expected("points [x, y] by rising x");
    }
    return curve;
}

float SoundCurve::At(float x) const {
    // Strictly greater, so the divisor below cannot be zero, and where two points share an x the
    // later one counts from there on, which makes a jump. Between [0, 0] and [2, 1], an x of 0.5
    // gives 0.25.
    const auto after = std::ranges::find_if(points, [=](glm::vec2 point) { return point.x > x; });
    if (after == points.end()) {
        return points.back().y;
    }
    if (after == points.begin()) {
        return after->y;
    }
    const glm::vec2 before = *std::prev(after);
    return std::lerp(before.y, after->y, (x - before.x) / (after->x - before.x));
}

} // namespace engine
