#pragma once

#include <compare>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// The game's one typeface, regular and bold. Glyphs are rasterised when first drawn, for the size they are drawn at.
class Font : public Service<Font> {
public:
    /// A glyph can begin at so many places within a pixel, which keeps small text evenly spaced.
    static constexpr int Phases = 3;
    static constexpr int LargestPixelSize = 320;

    struct Request {
        char32_t character = 0;
        bool bold = false;
        int pixelSize = 0;
        /// From −1 to 1.
        int phase = 0;

        auto operator<=>(const Request&) const = default;
    };
    struct Glyph {
        const Texture* texture = nullptr;
        /// In pixels from its place on the baseline.
        glm::vec2 min{};
        glm::vec2 max{};
        glm::vec2 uvMin{};
        glm::vec2 uvMax{};
    };

    /// Throws a `DataError` when the font's files are missing or broken.
    Font();
    ~Font();

    /// In font sizes.
    float Advance(char32_t character, bool bold) const;
    /// Good until the next frame.
    const Glyph& Find(const Request& request);

private:
    struct Faces;

    Glyph Rasterise(const Request& request);
    /// Free room on the last page.
    glm::ivec2 Reserve(glm::ivec2 size);

    std::unique_ptr<Faces> faces;
    std::map<Request, Glyph> glyphs;
    std::deque<Texture> pages;
    glm::ivec2 cursor{};
    int shelfHeight = 0;
    std::int64_t lastFrame = 0;
};

} // namespace engine
