/*
 * Turns the settings and note texts of a recipe into tones, phrases and timed notes. A pattern is
 * split at spaces, and a word either adds a chord at the current step, lengthens the notes that
 * end there, or rests. Chords are split again at "+", and each name becomes a frequency in hertz.
 * A chord word that cannot be read is reported through its data.
 */
#include "engine/sound/Recipe.h"

#include <charconv>
#include <cmath>

#include "engine/scene/Schema.h"

namespace engine {
namespace {

// Keeps empty pieces: an empty text gives one, and "A4+" gives "A4" and "", which `FrequencyOf`
// then refuses. Each round steps over the last piece and its separator, so after the final piece
// `begin` lies past the end and the loop stops.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (std::size_t begin = 0; begin <= text.size(); begin += pieces.back().size() + 1) {
        pieces.push_back(text.substr(begin, text.find(separator, begin) - begin));
    }
    return pieces;
}

/// Of a name such as "A4", "C#3" or "Bb1".
std::optional<float> FrequencyOf(std::string_view name) {
    // A letter's place in this text is its distance from C in semitones, with a blank for each
    // black key: C is 0, F is 5, A is 9.
    constexpr std::string_view Scale = "C D EF G A B";
    constexpr int ConcertA = 4 * 12 + 9;

    if (name.size() < 2 || Scale.find(name.front()) == std::string_view::npos || name.back() < '0' ||
        name.back() > '9') {
        return std::nullopt;
    }
    // Whatever lies between the letter and the last digit, so "C10" has the accidental "1" and is
    // refused.
    const std::string_view accidental = name.substr(1, name.size() - 2);
    if (!accidental.empty() && accidental != "#" && accidental != "b") {
        return std::nullopt;
    }
    // "Bb3" gives 3 * 12 + 11 - 1 = 46, which is 11 semitones below concert A at 57, or about 233
    // Hz.
    const int semitone = (name.back() - '0') * 12 + static_cast<int>(Scale.find(name.front())) +
                         static_cast<int>(accidental == "#") - static_cast<int>(accidental == "b");
    return 440.0f * std::exp2(static_cast<float>(semitone - ConcertA) / 12.0f);
}

std::optional<float> StrengthOf(std::string_view text) {
    float strength = 0.0f;
    const char* end = text.data() + text.size();
    // The number has to reach the end of the text, so "0.5x" is refused. An empty text passes this
    // test, but leaves `strength` at 0, which the range below refuses.
    const bool isNumber = std::from_chars(text.data(), end, strength).ptr == end;
    return isNumber && strength > 0.0f && strength <= 1.0f ? std::optional{strength} : std::nullopt;
}

void AddChord(NotePattern& pattern, std::string_view word, const Data& data) {
    const std::size_t colon = word.find(':');
    const auto strength = colon == std::string_view::npos ? 1.0f : StrengthOf(word.substr(colon + 1));
    const auto refuse = [&] {
        data.Fail(fmt::format(R"(expected a step such as "Bb3", "D4+A4:0.5", "." or "~", found "{}")", word));
    };
    // The loop dereferences `strength` and `frequency` after these checks, so it relies on `Fail`
    // not returning.
    if (colon == 0 || !strength) {
        refuse();
    }
    for (const std::string_view name : Split(word.substr(0, colon), '+')) {
        const auto frequency = FrequencyOf(name);
        if (!frequency) {
            refuse();
        }
        // `steps` is counted up by the caller only after the whole word, so the notes of a chord
        // begin together. They also share its strength.
        pattern.notes.push_back({pattern.steps, 1, *frequency, *strength});
    }
}

} // namespace

// The lower bounds of resonance, attack, decay and release keep them above zero, as `Oscillator`
// divides by each of them.
void Tone::Describe(Schema<Tone>& schema) {
    schema.Setting("wave", &Tone::wave);
    schema.Setting("ratio", &Tone::ratio).Between(0.1f, 100.0f);
    schema.Setting("gain", &Tone::gain).Between(0.0f, 10.0f);
    schema.Setting("copies", &Tone::copies).Between(1, 8);
    schema.Setting("detune", &Tone::detune).Between(0.0f, 100.0f);
    schema.Setting("pass", &Tone::pass);
    schema.Setting("cutoff", &Tone::cutoff).Between(0.1f, 100.0f);
    schema.Setting("resonance", &Tone::resonance).Between(0.5f, 50.0f);
    schema.Setting("attack", &Tone::attack).Between(0.001f, 30.0f);
    schema.Setting("decay", &Tone::decay).Between(0.005f, 30.0f);
    schema.Setting("release", &Tone::release).Between(0.005f, 30.0f);
    schema.Setting("bend", &Tone::bend).Between(-48.0f, 48.0f);
    schema.Setting("sweep", &Tone::sweep).Between(-8.0f, 8.0f);
    schema.Setting("vibrato", &Tone::vibrato).Between(0.0f, 200.0f);
    schema.Setting("tremolo", &Tone::tremolo).Between(0.0f, 200.0f);
    schema.Setting("grain", &Tone::grain).Between(0.0f, 200.0f);
}

NotePattern NotePattern::Read(const Data& data, Reader& /*reader*/) {
    NotePattern pattern;
    for (const std::string_view word : Split(data.Text(), ' ')) {
        if (word.empty() || word == "|") {
            continue;
        }
        if (word == "~") {
            // Only notes that end exactly here grow. In "F4+A4 ~" both begin at step 0 and hold 1;
            // 0 + 1 equals the 1 step counted so far, so both now hold 2. After a rest no note
            // matches, and "~" is one more rest.
            for (Note& note : pattern.notes) {
                note.heldSteps += static_cast<int>(note.step + note.heldSteps == pattern.steps);
            }
        } else if (word != ".") {
            AddChord(pattern, word, data);
        }
        ++pattern.steps;
    }
    return pattern;
}

void Phrase::Describe(Schema<Phrase>& schema) {
    schema.Setting("instrument", &Phrase::instrument).Required();
    schema.Setting("notes", &Phrase::notes).Required();
    schema.Setting("at", &Phrase::at).Between(0.0f, 120.0f);
    schema.Setting("step", &Phrase::step).Between(0.005f, 120.0f);
    schema.Setting("repeat", &Phrase::repeat).Between(1, 256);
    schema.Setting("level", &Phrase::level).Between(-80.0f, 0.0f).Required();
    schema.Setting("pan", &Phrase::pan).Between(-1.0f, 1.0f);
}

void Recipe::Describe(Schema<Recipe>& schema) {
    schema.Setting("play", &Recipe::play).Required();
    schema.Setting("echo", &Recipe::echo).Between(0.005f, 0.9f);
    schema.Setting("reverb", &Recipe::reverb).Between(0.01f, 10.0f);
}

} // namespace engine
