/*
 * Rasterises glyphs with FreeType when they are first asked for and packs them into white texture
 * pages where only alpha varies. A request is looked up in a map, and a miss reserves room on the
 * last page and copies the bitmap there. Glyphs point at their pages, so both are dropped
 * together.
 */
#include "engine/graphics/Font.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>

#include "engine/core/Clock.h"
#include "engine/scene/Assets.h"

namespace engine {
namespace {

constexpr int PageSize = 512;
/// Resizing a window asks for ever new sizes. Past so many pages, all are dropped.
constexpr std::size_t MostPages = 16;

using Library = std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>;
using Face = std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)>;

Library OpenLibrary() {
    FT_Library library = nullptr;
    Require(FT_Init_FreeType(&library) == 0, "FreeType did not start");
    return {library, &FT_Done_FreeType};
}

Face OpenFace(const Library& library, std::string_view file) {
    const auto path = Assets::Get().Locate(file);
    FT_Face face = nullptr;
    if (!path || FT_New_Face(library.get(), path->c_str(), 0, &face) != 0) {
        throw DataError{fmt::format("expected a font \"{}\" among the assets", file)};
    }
    return {face, &FT_Done_Face};
}

} // namespace

// The library is declared first so that it is destroyed last, after the faces that were opened
// from it.
struct Font::Faces {
    FT_Face Of(bool isBold) const { return (isBold ? bold : regular).get(); }

    Library library = OpenLibrary();
    Face regular = OpenFace(library, "fonts/Play-Regular.ttf");
    Face bold = OpenFace(library, "fonts/Play-Bold.ttf");
};

Font::Font() : faces(std::make_unique<Faces>()) {}

Font::~Font() = default;

float Font::Advance(char32_t character, bool bold) const {
    FT_Face face = faces->Of(bold);
    FT_Fixed advance = 0;
    // Unscaled advances come in font units, so 1024 in a face of 2048 units per em is 0.5 font
    // sizes.
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
}

const Font::Glyph& Font::Find(const Request& request) {
    // Pages are dropped only at a frame's first lookup, so glyphs handed out earlier in the same
    // frame keep their textures.
    if (std::exchange(lastFrame, Clock::Get().Frame()) != Clock::Get().Frame() && pages.size() > MostPages) {
        glyphs.clear();
        pages.clear();
    }
    const auto [entry, isNew] = glyphs.try_emplace(request);
    if (isNew) {
        entry->second = Rasterise(request);
    }
    return entry->second;
}

Font::Glyph Font::Rasterise(const Request& request) {
    FT_Face face = faces->Of(request.bold);
    // FreeType shifts in 64ths of a pixel: phase 1 gives 21, about a third of a pixel.
    FT_Vector shift{request.phase * 64 / Phases, 0};
    FT_Set_Transform(face, nullptr, &shift);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(request.pixelSize));
    FT_Load_Char(face, request.character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT);
    const FT_Bitmap& bitmap = face->glyph->bitmap;

    // A clear pixel all round keeps the edges smooth, and the neighbours out, when the glyph is turned or scaled.
    const glm::ivec2 ink = glm::min(glm::ivec2{bitmap.width, bitmap.rows}, PageSize - 2);
    // The ink is at most 510 a side, so with its border a glyph always fits on an empty page.
    const glm::ivec2 size = ink + 2;
    const glm::ivec2 corner = Reserve(size);
    // Read after reserving, which may have added a new last page.
    const std::span<Pixel> pixels = pages.back().EditPixels();
    for (int row = 0; row < ink.y; ++row) {
        for (int x = 0; x < ink.x; ++x) {
            // Bitmap rows run downwards and page rows upwards. With 3 rows of ink at corner 0, row
            // 0 goes to page row 3 and row 2 to page row 1, which leaves rows 0 and 4 clear.
            pixels[(corner.y + ink.y - row) * PageSize + corner.x + 1 + x].a = bitmap.buffer[row * bitmap.pitch + x];
        }
    }
    // The border counts too: 10 rows whose top is 8 above the baseline span from 8 − 10 − 1 = −3
    // to 9.
    const glm::ivec2 min{face->glyph->bitmap_left - 1, face->glyph->bitmap_top - ink.y - 1};
    return {&pages.back(), min, min + size, glm::vec2{corner} / float{PageSize},
            glm::vec2{corner + size} / float{PageSize}};
}

glm::ivec2 Font::Reserve(glm::ivec2 size) {
    // Glyphs fill a shelf from left to right. When one no longer fits, the next shelf starts above
    // the tallest glyph of this one.
    if (cursor.x + size.x > PageSize) {
        cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    }
    if (pages.empty() || cursor.y + size.y > PageSize) {
        // Clear pixels are white as well, so smoothing at a glyph's edge fades its alpha without
        // darkening its colour.
        std::ranges::fill(pages.emplace_back(PageSize, PageSize, Filter::Linear).EditPixels(), Pixel{255, 255, 255, 0});
        cursor = {};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, cursor + glm::ivec2{size.x, 0});
}

} // namespace engine
