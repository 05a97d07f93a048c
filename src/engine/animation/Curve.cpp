/*
 * Reads a curve from data and samples it between keys. `Read` makes phases rise strictly, which
 * `At` depends on to find the key ahead, and leaves at least one key, as `At` needs. A constant is
 * a curve with one key.
 */
#include "engine/animation/Curve.h"

#include <algorithm>

#include "engine/scene/Reader.h"

namespace engine {
namespace {

float Ease(Easing easing, float progress) {
    constexpr float Overshoot = 1.7f;
    const float left = 1.0f - progress;
    switch (easing) {
    case Easing::Smooth: return progress * progress * (3.0f - 2.0f * progress);
    case Easing::In: return progress * progress;
    case Easing::Out: return 1.0f - left * left;
    // Halfway this is 1 + 0.25 * (1.7 - 2.7 * 0.5) = 1.0875, past the goal; at 0 and 1 it meets
    // both keys.
    case Easing::Back: return 1.0f + left * left * (Overshoot - (Overshoot + 1.0f) * left);
    // Holds the old value; on arrival `At` picks the key itself as `from`.
    case Easing::Step: return 0.0f;
    case Easing::Linear: break;
    }
    return progress;
}

} // namespace

Curve Curve::Read(const Data& data, Reader& reader) {
    Curve curve;
    if (!data.Is(Data::Kind::List) || data.Items().empty() || !data.Items().front().Is(Data::Kind::List)) {
        curve.keys.push_back({.value = reader.As<glm::vec3>(data)});
        return curve;
    }
    for (const Data& entry : data.Items()) {
        const bool hasEasing = entry.Items().size() > 2;
        const auto fields = entry.Items(hasEasing ? 3 : 2);
        const float phase = fields[0].Float();
        if (phase < 0.0f || phase > 1.0f || (!curve.keys.empty() && phase <= curve.keys.back().phase)) {
            fields[0].Expected("a phase from 0 to 1, later than that of the key before");
        }
        curve.keys.push_back(
            {phase, reader.As<glm::vec3>(fields[1]), hasEasing ? reader.As<Easing>(fields[2]) : Easing::Smooth});
    }
    return curve;
}

glm::vec3 Curve::At(float phase, bool loops) const {
    const auto next = std::ranges::find_if(keys, [=](const Key& key) { return key.phase > phase; });
    const bool isBeforeFirst = next == keys.begin();
    const bool isAfterLast = next == keys.end();
    if (keys.size() == 1 || (!loops && (isBeforeFirst || isAfterLast))) {
        return isBeforeFirst ? keys.front().value : keys.back().value;
    }
    const Key& from = isBeforeFirst ? keys.back() : *std::prev(next);
    const Key& to = isAfterLast ? keys.front() : *next;
    // Wraps round the seam: looping with keys at 0.2 and 0.8, a phase of 0.9 runs from 0.8 to 1.2
    // and is a quarter through.
    const float start = from.phase - (isBeforeFirst ? 1.0f : 0.0f);
    const float end = to.phase + (isAfterLast ? 1.0f : 0.0f);
    // Keys at 0 and 1 leave no span at the seam, so phase 1 would divide by zero.
    const float progress = end > start ? (phase - start) / (end - start) : 0.0f;
    return from.value + (to.value - from.value) * Ease(to.easing, progress);
}

} // namespace engine
