/*
 * Turns a string with mark-up into letters that each have a place, with all measures in font
 * sizes. The constructor first reads the whole string into `letters`, then cuts that array into
 * lines, and last shifts every letter by its line's height and alignment. Lines are spans into
 * `letters`, so the array must not change its size between the cutting and the shifting.
 */
#include "engine/graphics/TextLayout.h"

#include <algorithm>
#include <bit>
#include <span>

#include "engine/graphics/Font.h"
#include "engine/scene/Project.h"

namespace engine {
namespace {

/// Puts capitals in the middle of their line.
constexpr float Baseline = 0.95f;

/// Takes one UTF-8 character off the front; a broken one reads as "?".
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits of the first byte tell the length of the sequence: none for ASCII, two
    // for 0xC3. A stray continuation byte gives 1, which the last line turns into "?".
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) {
        return lead;
    }
    char32_t character = lead & (0x7FU >> length);
    int taken = 1;
    // Stops at the first byte that does not continue the character, so a sequence cut short does
    // not swallow its neighbour: 0xC3 followed by "a" reads as "?" and then "a".
    for (; taken < length && !text.empty() && (text.front() & 0xC0) == 0x80; ++taken) {
        character = character << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
        text.remove_prefix(1);
    }
    return taken == length && length >= 2 && length <= 4 ? character : U'?';
}

/// The mark-up that is open at some point of a text.
struct MarkUp {
    /// Takes a tag off the front, if a known one stands there.
    bool TakeTag(std::string_view& text) {
        const std::size_t end = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        if (end == std::string_view::npos || !Apply(text.substr(1, end - 1))) {
            return false;
        }
        text.remove_prefix(end + 1);
        return true;
    }

    bool Apply(std::string_view tag) {
        constexpr std::string_view ColorTag = "color=";
        if (tag == "b" || tag == "/b") {
            bold = tag == "b";
        } else if (tag == "/color") {
            // The first entry stands for no colour and is never removed, so `colors.back()` holds
            // good even after a closing tag too many.
            colors.resize(std::max<std::size_t>(colors.size() - 1, 1));
        } else if (tag.starts_with(ColorTag)) {
            colors.push_back(Project::Get().FindColor(tag.substr(ColorTag.size())));
        } else {
            return false;
        }
        return true;
    }

    bool bold = false;
    std::vector<std::optional<Color>> colors{std::nullopt};
};

std::vector<Letter> ReadLetters(std::string_view text, bool bold) {
    std::vector<Letter> letters;
    MarkUp markUp;
    while (!text.empty()) {
        if (!markUp.TakeTag(text)) {
            letters.push_back({TakeCharacter(text), bold || markUp.bold, markUp.colors.back()});
        }
    }
    return letters;
}

struct Line {
    std::span<Letter> letters;
    float width = 0.0f;
};

/// Places as many letters as fit on one line, and takes them off the front with the blank or break that ends it.
Line TakeLine(std::span<Letter>& rest, float maxWidth) {
    Line line;
    Line upToBlank;
    for (Letter& letter : rest) {
        const float end = line.width + Font::Get().Advance(letter.character, letter.bold);
        if (letter.character == U' ') {
            // Kept before the blank is added, so a line that ends here is not measured with it. If
            // every letter advanced by 1, "ab cde" within 4 would overflow at "d" and fall back to
            // "ab", 2 wide.
            upToBlank = line;
        }
        if (letter.character == U'\n') {
            break;
        }
        // The first letter is taken however wide it is. Without that, a narrow `maxWidth` would
        // take nothing and the constructor's loop would not end.
        if (end > maxWidth && !line.letters.empty()) {
            line = upToBlank.letters.empty() ? line : upToBlank;
            break;
        }
        letter.position.x = line.width;
        line = {rest.first(line.letters.size() + 1), end};
    }
    rest = rest.subspan(line.letters.size());
    // Just one is dropped, so "a\n\nb" keeps its empty middle line.
    if (!rest.empty() && rest.front().character <= U' ') {
        rest = rest.subspan(1);
    }
    return line;
}

} // namespace

TextLayout::TextLayout(std::string_view text, bool bold, TextAlignment alignment, float maxWidth)
    : letters(ReadLetters(text, bold)) {
    std::vector<Line> lines;
    for (std::span<Letter> rest = letters; !rest.empty();) {
        size.x = std::max(size.x, lines.emplace_back(TakeLine(rest, maxWidth)).width);
    }
    for (const Line& line : lines) {
        for (Letter& letter : line.letters) {
            letter.position += glm::vec2{(size.x - line.width) * LeadingShare(alignment), -size.y - Baseline};
        }
        size.y += LineHeight;
    }
    // Blanks count for the widths but need no drawing. They can go only now, as erasing moves the
    // letters under the spans.
    std::erase_if(letters, [](const Letter& letter) { return letter.character <= U' '; });
}

} // namespace engine
