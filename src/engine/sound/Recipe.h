#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/sound/SoundCurve.h"

namespace engine {

template <class T>
class Schema;

enum class Waveform { Sine, Saw, Noise };
enum class FilterPass { All, Low, Band, High };

constexpr auto EnumNames(Waveform /*value*/) {
    return std::array{"Sine", "Saw", "Noise"};
}
constexpr auto EnumNames(FilterPass /*value*/) {
    return std::array{"All", "Low", "Band", "High"};
}

/// One oscillator through a filter and an envelope. Its frequencies are multiples of the note that is played.
struct Tone {
    static void Describe(Schema<Tone>& schema);

    Waveform wave = Waveform::Sine;
    float ratio = 1.0f;
    float gain = 1.0f;
    /// So many at once, spread from left to right and over this many cents either way.
    int copies = 1;
    float detune = 0.0f;

    FilterPass pass = FilterPass::All;
    float cutoff = 1.0f;
    float resonance = 0.7f;

    float attack = 0.004f;
    /// A struck tone dies away in this time, however long its note is. Any other holds, and is then released.
    std::optional<float> decay;
    float release = 0.1f;

    /// Semitones of pitch and octaves of cutoff over the tone's life, from 0 to 1.
    SoundCurve bend;
    SoundCurve sweep;
    /// Each is a rate in hertz and a depth. Grain is a tremolo at random, which makes noise scrape and rattle.
    glm::vec2 vibrato{};
    glm::vec2 tremolo{};
    glm::vec2 grain{};
};

/// A row of steps, in data a text such as "D4 . F4+A4 ~ | C5:0.5": a note, a rest, a chord that is held for a second
/// step, and a note at half strength. Bar lines are only for the eye.
struct NotePattern {
    struct Note {
        int step = 0;
        int heldSteps = 1;
        float frequency = 0.0f;
        float strength = 1.0f;
    };

    static NotePattern Read(const Data& data, Reader& reader);

    std::vector<Note> notes;
    int steps = 0;
};

/// An instrument playing a pattern.
struct Phrase {
    static void Describe(Schema<Phrase>& schema);

    std::string instrument;
    /// The instrument's, filled in by the bank.
    std::vector<Tone> tones;
    NotePattern notes;
    /// The seconds to the first step, and of each step.
    float at = 0.0f;
    float step = 0.1f;
    int repeat = 1;
    /// The loudness of its loudest moment, in decibels of full scale.
    float level = 0.0f;
    float pan = 0.0f;
};

/// What the synthesiser makes one clip from.
struct Recipe {
    static void Describe(Schema<Recipe>& schema);

    std::vector<Phrase> play;
    /// The seconds between echoes, and the gain of each against the one before.
    std::optional<glm::vec2> echo;
    /// The seconds in which the room dies away, and its gain.
    std::optional<glm::vec2> reverb;
};

} // namespace engine
