/*
 * Describes the sound bank's format and checks what single settings cannot show. `CheckSound`
 * looks at one sound by itself, while `ResolveNames` is hooked to the bank, because it compares
 * events with the buses and instruments beside them. Once both have passed, each phrase carries
 * its own tones and each followed parameter has a default, on which `GainOf` depends during play.
 */
#include "engine/sound/SoundBank.h"

#include <algorithm>

#include "engine/scene/Schema.h"

namespace engine {
namespace {

// `GainOf` looks up the default of a followed parameter with `at`, which would throw during play
// if the name were missing.
void CheckParameters(const Sound& sound, const SoundLayer& layer, const Data& data) {
    for (const auto& [parameter, curve] : layer.follows) {
        if (!sound.parameters.contains(parameter)) {
            data.At("follows").At(parameter).Fail("expected one of the event's parameters");
        }
    }
}

void CheckSound(Sound& sound, const Data& data, Reader& /*reader*/) {
    if (sound.layers.empty() || sound.layers.size() > Sound::MaxLayers) {
        data.At("layers").Expected(fmt::format("from 1 to {} layers", Sound::MaxLayers));
    }
    // Two equal distances are refused as well.
    if (sound.range && sound.range->x >= sound.range->y) {
        data.At("range").Expected("a near distance and then a farther one");
    }
    // Nothing stops a sound that rings out, so as a loop it would never end.
    if (sound.ringsOut && sound.loops) {
        data.At("ringsOut").Fail("expected a sound that ends, found a loop");
    }
    // Layers and data items are paired by index, so that an error points at the layer it concerns.
    // This needs `layers` to keep the order of the data.
    for (std::size_t index = 0; index < sound.layers.size(); ++index) {
        CheckParameters(sound, sound.layers[index], data.At("layers").Items()[index]);
    }
}

void HandOutInstruments(const SoundBank& bank, SoundLayer& layer, const Data& data) {
    for (std::size_t index = 0; index < layer.play.size(); ++index) {
        Phrase& phrase = layer.play[index];
        if (!bank.instruments.contains(phrase.instrument)) {
            data.At("play").Items()[index].At("instrument").Expected("one of the bank's instruments");
        }
        // A copy, so the phrase can be synthesised without going back to the bank. Phrases with
        // the same instrument each hold their own tones.
        phrase.tones = bank.instruments.at(phrase.instrument);
    }
}

void ResolveNames(SoundBank& bank, const Data& data, Reader& /*reader*/) {
    for (auto& [name, sound] : bank.events) {
        const Data& event = data.At("events").At(name);
        // `SoundBus` makes a bus for whatever path it is given, so a misspelt one would go
        // unnoticed later and play on a bus whose volume nobody sets.
        if (std::ranges::count(bank.buses, sound.bus) == 0) {
            event.At("bus").Expected("one of the bank's buses");
        }
        for (std::size_t index = 0; index < sound.layers.size(); ++index) {
            HandOutInstruments(bank, sound.layers[index], event.At("layers").Items()[index]);
        }
    }
}

} // namespace

// A layer takes in the settings of a recipe, so it has its own phrases, echo and reverb. Without a
// length, `LengthOf` falls back to the sound's.
void SoundLayer::Describe(Schema<SoundLayer>& schema) {
    schema.Extends<Recipe>();
    schema.Setting("length", &SoundLayer::length).Between(0.05f, 120.0f);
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

// Starts from 1, so a layer that follows nothing plays at full gain. Two curves that give 0.5 and
// 0.4 make 0.2, and one at 0 silences the layer whatever the others say. Sent parameters that the
// layer does not follow have no effect.
float Sound::GainOf(const SoundLayer& layer, const SoundParameters& sent) const {
    float gain = 1.0f;
    for (const auto& [parameter, curve] : layer.follows) {
        gain *= curve.At((sent.contains(parameter) ? sent : parameters).at(parameter));
    }
    return gain;
}

void SoundBank::Describe(Schema<SoundBank>& schema) {
    schema.Setting("buses", &SoundBank::buses).Required();
    schema.Setting("instruments", &SoundBank::instruments).Required();
    schema.Setting("events", &SoundBank::events).Required();
    schema.AfterRead(&ResolveNames);
}

std::shared_ptr<const SoundBank> SoundBank::Load() {
    return LoadAsset<SoundBank>("Bank");
}

} // namespace engine
