/*
 * Lays out marked-up text, paints small sprites and draws a label, then compares the results with
 * expectations short enough to read. Letters are spelt back into a string and pixels into rows of
 * characters, so a failed comparison shows the whole picture. Each test makes its TestWorld before
 * any layout, sprite or drawing.
 */
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextLayout.h"
#include "engine/scene/Reader.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

/// The letters with "|" between lines, bold ones in capitals and coloured ones after a "*".
std::string Spelt(const TextLayout& layout) {
    std::string text;
    for (const Letter* before = nullptr; const Letter& letter : layout.letters) {
        text += before && before->position.y != letter.position.y ? "|" : "";
        text += letter.color ? "*" : "";
        // Taking 32 off turns a lower-case ASCII letter into its capital, b (98) into B (66), so
        // bold letters in the cases must be lower case.
        text += letter.character > 127 ? '^' : static_cast<char>(letter.character - (letter.bold ? 32 : 0));
        before = &letter;
    }
    return text;
}

TEST(TextLayout, ReadsMarkUpAndWrapsBetweenWords) {
    const TestWorld world;
    // The width of three n and one space, with 0.01 to spare for rounding. In "nn n nn nn" the
    // first two words just fit, while "nn nn" would need a fourth n and is broken at the space.
    const float threeLetters = TextLayout{"nn n", false, TextAlignment::Left, 100.0f}.size.x + 0.01f;
    for (const auto& [text, expected] : std::initializer_list<std::pair<const char*, const char*>>{
             {"a<b>b</b>c", "aBc"},
             {"<color=#FF0000>a<color=white>b</color>c</color></color>", "*a*b*c"},
             {"1<2", "1<2"},
             {"<i>", "<i>"},
             {"é\xC3", "^?"},
             {"nn n nn nn", "nnn|nn|nn"},
             {"nnnnn", "nnn|nn"},
             {"a\nb", "a|b"}}) {
        EXPECT_EQ(Spelt({text, false, TextAlignment::Left, threeLetters}), expected) << text;
    }
    const TextLayout right{"nn\n\nn", false, TextAlignment::Right, 100.0f};
    // The empty middle line adds no letter, so letter 2 is the lone n of the third line and must
    // line up with the last n of the first. The height still counts all three lines.
    EXPECT_FLOAT_EQ(right.letters[2].position.x, right.letters[1].position.x);
    EXPECT_FLOAT_EQ(right.size.y, 3 * TextLayout::LineHeight);
}

TEST(Sprite, ShapesCoverWhatTheyDescribe) {
    const TestWorld world;
    // In the last case the line covers y from 0 to 1 of a sprite that spans -2 to 2, so it clears
    // the second row from the top.
    for (const auto& [shapes, rowsFromTop] : std::initializer_list<std::pair<const char*, const char*>>{
             {R"({"box": [0, 0, 4, 4], "outline": 1})", "#### #..# #..# ####"},
             {R"({"circle": [0, 0, 2]})", "+##+ #### #### +##+"},
             {R"({"sector": [0, 0, 0, 9, 90, 360]})", "##.. ##.. #### ####"},
             {R"({"polygon": [[-2, -2], [2, -2], [2, 2]]})", "...+ ..+# .+## +###"},
             {R"({"box": [0, 0, 4, 4]}, {"line": [[-2, 0.5], [2, 0.5]], "radius": 0.5, "erases": true})",
              "#### .... #### ####"}}) {
        const auto data = Data::Parse(fmt::format(R"({{"size": [4, 4], "shapes": [{}]}})", shapes), "Sprite.json");
        const auto sprite = Reader{}.As<std::shared_ptr<Sprite>>(*data);
        std::string picture;
        for (int y = 3; y >= 0; --y) {
            for (int x = 0; x < 4; ++x) {
                const int alpha = sprite->TextureAt(1.0f).At(x, y).a;
                picture += alpha > 220 ? '#' : alpha > 30 ? '+' : '.';
            }
            picture += y > 0 ? " " : "";
        }
        EXPECT_EQ(picture, rowsFromTop) << shapes;
    }
}

TEST(Font, TextLiesOnWholePixelsThroughAnyResizingAndIsRasterisedOnce) {
    TestWorld world{R"({"Canvas": {}, "Label": {"text": "Sphinx of black quartz", "fontSize": 61}})"};
    for (int height = 390; height < 2000; height += 23) {
        Screen::Get().ReportSize({2 * height + 1, height});
        world.Frames();
        for (const Vertex& vertex : world.Draw().OnScreen().Vertices()) {
            ASSERT_THAT(vertex.position, IsNear(glm::round(vertex.position), 0.01f)) << height;
        }
    }
    const auto version = [&] {
        world.Frames();
        return world.Draw().OnScreen().Batches().back().look.texture->Version();
    };
    // Both calls run frames and draw again, so equal versions show that the second drawing left
    // the texture unchanged.
    EXPECT_EQ(version(), version());
}

} // namespace
} // namespace engine
