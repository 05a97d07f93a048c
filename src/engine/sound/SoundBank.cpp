#include "engine/sound/SoundBank.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Schema.h"

namespace engine {
namespace {

/// Straight between its points, and level beyond them.
float ReadCurve(const std::vector<glm::vec2>& points, float value) {
    const auto after = std::ranges::find_if(points, [=](glm::vec2 point) { return point.x > value; });
    if (after == points.begin() || after == points.end()) {
        return after == points.end() ? points.back().y : after->y;
    }
    const glm::vec2 before = *std::prev(after);
    return std::lerp(before.y, after->y, (value - before.x) / (after->x - before.x));
}

void CheckCurves(const Sound& sound, const SoundLayer& layer, const Data& data) {
    for (const auto& [parameter, points] : layer.follows) {
        const Data& curve = data.At("follows").At(parameter);
        if (!sound.parameters.contains(parameter)) {
            curve.Fail("expected one of the event's parameters");
        }
        if (points.empty() || !std::ranges::is_sorted(points, {}, [](glm::vec2 point) { return point.x; })) {
            curve.Expected("points by rising value");
        }
    }
}

void CheckSound(Sound& sound, const Data& data, Reader& /*reader*/) {
    if (sound.layers.empty() || sound.layers.size() > Sound::MaxLayers) {
        data.At("layers").Expected(fmt::format("from 1 to {} layers", Sound::MaxLayers));
    }
    if (sound.range && sound.range->x >= sound.range->y) {
        data.At("range").Expected("a near distance and then a farther one");
    }
    if (sound.ringsOut && sound.loops) {
        data.At("ringsOut").Fail("expected a sound that ends, found a loop");
    }
    for (std::size_t index = 0; index < sound.layers.size(); ++index) {
        CheckCurves(sound, sound.layers[index], data.At("layers").Items()[index]);
    }
}

void CheckBuses(SoundBank& bank, const Data& data, Reader& /*reader*/) {
    for (const auto& [name, sound] : bank.events) {
        if (std::ranges::count(bank.buses, sound.bus) == 0) {
            data.At("events").At(name).At("bus").Expected("one of the bank's buses");
        }
    }
}

} // namespace

void SoundLayer::Describe(Schema<SoundLayer>& schema) {
    schema.Setting("follows", &SoundLayer::follows);
    schema.Setting("glide", &SoundLayer::glide).Above(0.0f);
}

void Sound::Describe(Schema<Sound>& schema) {
    schema.Setting("bus", &Sound::bus).Required();
    schema.Setting("length", &Sound::length).Between(0.05f, 120.0f).Required();
    schema.Setting("loops", &Sound::loops);
    schema.Setting("range", &Sound::range).Above(0.0f);
    schema.Setting("fadeIn", &Sound::fadeIn).AtLeast(0.0f);
    schema.Setting("fadeOut", &Sound::fadeOut).Above(0.0f);
    schema.Setting("ringsOut", &Sound::ringsOut);
    schema.Setting("pitchSpread", &Sound::pitchSpread).Between(0.0f, 0.5f);
    schema.Setting("delaySpread", &Sound::delaySpread).Between(0.0f, 1.0f);
    schema.Setting("parameters", &Sound::parameters);
    schema.Setting("layers", &Sound::layers).Required();
    schema.AfterRead(&CheckSound);
}

float Sound::GainOf(const SoundLayer& layer, const SoundParameters& sent) const {
    float gain = 1.0f;
    for (const auto& [parameter, points] : layer.follows) {
        gain *= ReadCurve(points, (sent.contains(parameter) ? sent : parameters).at(parameter));
    }
    return gain;
}

void SoundBank::Describe(Schema<SoundBank>& schema) {
    schema.Setting("buses", &SoundBank::buses).Required();
    schema.Setting("events", &SoundBank::events).Required();
    schema.AfterRead(&CheckBuses);
}

std::shared_ptr<const SoundBank> SoundBank::Load() {
    return LoadAsset<SoundBank>("Bank");
}

} // namespace engine
