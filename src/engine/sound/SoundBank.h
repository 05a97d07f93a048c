#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Assets.h"
#include "engine/sound/Recipe.h"

namespace engine {

using SoundParameters = std::map<std::string, float, std::less<>>;

/// One strand of a sound, which parameters fade in and out.
struct SoundLayer : Recipe {
    static void Describe(Schema<SoundLayer>& schema);

    /// For each parameter a curve from its value to a gain. The layer's gain is the product of the curves.
    std::map<std::string, SoundCurve, std::less<>> follows;
    /// The seconds that the gain takes to go all the way.
    float glide = 0.05f;
    /// In place of the sound's, so that the layers of a loop need not repeat together.
    std::optional<float> length;
};

/// One event of the bank.
struct Sound {
    static constexpr std::size_t MaxLayers = 8;
    static void Describe(Schema<Sound>& schema);

    /// The gain that `layer` heads for. A parameter that is not among `sent` has its default.
    float GainOf(const SoundLayer& layer, const SoundParameters& sent) const;
    float LengthOf(const SoundLayer& layer) const { return layer.length.value_or(length); }

    std::string bus;
    float length = 1.0f;
    bool loops = false;
    /// Up to the first distance it is at full volume, from the second on silent. Without one it comes from nowhere.
    std::optional<glm::vec2> range;
    float fadeIn = 0.0f;
    float fadeOut = 0.1f;
    /// Nothing stops it once it has started, so a cue can carry over a change of scene.
    bool ringsOut = false;
    /// Each start is detuned by up to this share and put off by up to these seconds, so repeats do not sound alike.
    float pitchSpread = 0.0f;
    float delaySpread = 0.0f;
    SoundParameters parameters;
    std::vector<SoundLayer> layers;
};

/// Every sound of the game. The format is told in docs/sound.md.
struct SoundBank : Asset {
    static constexpr std::string_view Folder = "sounds";
    static void Describe(Schema<SoundBank>& schema);
    /// Throws a `DataError` when the file is broken.
    static std::shared_ptr<const SoundBank> Load();

    std::vector<std::string> buses;
    std::map<std::string, std::vector<Tone>, std::less<>> instruments;
    std::map<std::string, Sound, std::less<>> events;
};

} // namespace engine
