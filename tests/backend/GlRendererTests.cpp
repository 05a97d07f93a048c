/*
 * Draws small scenes offscreen with OpenGL and checks single pixels of the result. A test loads
 * objects from JSON and calls Paint, which draws them, reads the picture back and checks for GL
 * errors; At then looks up the pixel where a point of the world appears. The picture is a stored
 * copy, so Paint has to run again after each change. Some tests read the renderer's counts
 * instead, where texture uploads are those of the last draw.
 */
#include <algorithm>
#include <cmath>

#include "backend/GlRenderer.h"
#include "backend/Surface.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/WorldText.h"
#include "support/TestWorld.h"

namespace backend {
namespace {

using engine::Pixel;

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

struct GlRendererTest : testing::Test {
    static constexpr engine::Resolution Size{320, 200};

    GlRendererTest() { engine::Screen::Get().ReportSize(Size); }

    void Paint() { Paint(world.Draw()); }
    void Paint(const engine::DrawList& list) {
        renderer.Draw(list);
        pixels = renderer.ReadPixels();
        EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    }

    // The rows read back run opposite to y on screen: in a picture of 320 by 200, the point (5, 5)
    // lies in row 194, at index 194 * 320 + 5 = 62085.
    Pixel AtScreen(glm::ivec2 point) const { return pixels.at((Size.height - 1 - point.y) * Size.width + point.x); }
    Pixel At(glm::vec3 point) const { return AtScreen(engine::Camera::Main()->WorldToScreen(point)); }

    TestWorld world;
    // Declared before the renderer, so that it is still there when the renderer is destroyed.
    Surface surface{Surface::Kind::Offscreen, Size};
    GlRenderer renderer;
    std::vector<Pixel> pixels;
};

TEST_F(GlRendererTest, NearHidesFarAndALaterCameraCoversAnEarlierOne) {
    world.LoadObjects(R"({"Camera": {"cullingMask": ["Default"]}},
        {"Camera": {"main": false, "depth": -1, "cullingMask": ["Wall"], "background": "#0000FF"}},
        {"MeshRenderer": {"mesh": {"box": 1, "color": "#FF0000", "glow": 1}}},
        {"MeshRenderer": {"mesh": {"box": 2, "color": "#00FF00", "glow": 1}}, "position": [0, 0, 5]},
        {"MeshRenderer": {"mesh": {"box": 4, "color": "black"}}, "position": [0, 0, -5], "layer": "Wall"})");
    // The boxes reach 0.5, 1 and 2 from the middle, so the four points fall on red, on green past
    // red, on black past green, and on the background. The black box is the nearest of all, yet
    // red and green lie over it, because the main camera draws after the one of depth -1. No
    // quality level may change this.
    for (const int quality : {0, 1, 2}) {
        engine::Screen::Get().SetQualityLevel(quality);
        Paint();
        EXPECT_EQ(At({0, 0, 0}), Red);
        EXPECT_EQ(At({0.8f, 0, 0}), Green);
        EXPECT_EQ(At({1.5f, 0, 0}), Black);
        EXPECT_EQ(At({3, 0, 0}), Blue);
    }
}

TEST_F(GlRendererTest, FogFollowsTheCellsAtEveryHeight) {
    // Three cells in a row: hidden, dark and lit. The pillar of the last one stands before unseen ground on screen.
    world.LoadObjects(R"({"Camera": {"viewHeight": 6}, "rotation": [45, -45, 0], "position": [1.5, 0, 0.5]},
        {"name": "FogPlane", "layer": "Fog", "MeshRenderer": {"material": "Fog"},
         "position": [1.5, 2, 0.5], "rotation": [90, 0, 0], "scale": [3, 1, 1]},
        {"MeshRenderer": {"mesh": {"color": [0.5, 0.5, 0.5], "shapes": [
            {"plate": [3, 1], "position": [1.5, 0, 0.5]},
            {"box": [1, 1, 1], "base": [0.5, 0, 0.5]}]}}},
        {"name": "Pillar", "position": [2.5, 0, 0.5],
         "MeshRenderer": {"mesh": {"box": [0.2, 2.5, 0.2], "base": [0, 0, 0], "color": [0.5, 0.5, 0.5]}}},
        {"MeshRenderer": {"mesh": "Cube", "material": "Marker", "tint": "#FF0000"}, "position": [0.5, 2, 0.5],
         "scale": 0.2})");
    const auto cells = std::make_shared<engine::Texture>(3, 1, engine::Filter::Point);
    // One pixel for each cell, in the order hidden, dark, lit. Opaque black hides a cell, and the
    // red value carries its light.
    cells->SetPixels(std::array{Black, Pixel{0}, Pixel{36, 0, 0, 0}});
    auto& fog = world.Named<engine::MeshRenderer>("FogPlane");
    fog.SetMesh(engine::Mesh::Quad());
    fog.OwnMaterial().mainTexture = cells;
    Paint();

    const Pixel dark = At({1.5f, 0, 0.2f});
    const Pixel lit = At({2.7f, 0, 0.2f});
    // Dark ground leans to blue but stays visible, while lit ground leans to red and is more than
    // twice as bright in it.
    EXPECT_THAT(dark.b, testing::AllOf(testing::Gt(dark.r), testing::Gt(60)));
    EXPECT_THAT(lit.r, testing::AllOf(testing::Gt(lit.b), testing::Gt(2 * dark.r)));
    // The top of the box in the hidden cell, and below it the side that stands exactly on the
    // border with the seen cell. Both must count as hidden.
    EXPECT_EQ(At({0.5f, 1, 0.5f}), Black);
    EXPECT_EQ(At({1, 0.5f, 0.5f}), Black);
    // The pillar ends at 2.5, above the fog plane at 2, and must still be lit by the cell at its
    // foot.
    EXPECT_GT(At({2.5f, 2.5f, 0.5f}).r, 150);
    // The marker hovers over the hidden cell and keeps its full colour, as fog does not touch its
    // material.
    EXPECT_EQ(At({0.5f, 2, 0.5f}), Red);

    // Unseen, the pillar must not give itself away by covering the floor behind it.
    world.Named("Pillar").SetPosition({2.2f, 0, 0.1f});
    cells->SetPixels(std::array{Black, Pixel{0}, Black});
    Paint();
    EXPECT_NE(At({1.5f, 0, 0.8f}), Black);
    EXPECT_EQ(At({2.2f, 2.4f, 0.1f}), Black);

    // The fog goes with its plane: a camera that leaves out that layer sees the hidden box.
    engine::Camera::Main()->SetCullingMask(~engine::LayerMask::Named({"Fog"}));
    Paint();
    EXPECT_NE(At({0.5f, 1, 0.5f}), Black);
}

TEST_F(GlRendererTest, FogShowsAWallWholeOrNotAtAllAndSoftensOnlyTheFloor) {
    // From above: an unseen wall, a seen floor tile, an unseen cell and a seen wall. The walls overhang their cells.
    world.LoadScene(R"({"plan": ["#..#"], "objects": [
        {"Camera": {"viewHeight": 4}, "rotation": [90, 0, 0], "position": [2, 0, 0.5]},
        {"name": "FogPlane", "MeshRenderer": {"mesh": "Plate", "material": "Fog"},
         "position": [2, 2, 0.5], "scale": [4, 1, 1]},
        {"fill": {".": {"MeshRenderer": {"mesh": {"plate": [1, 1], "color": "#FF0000", "glow": 1}}},
                  "#": {"MeshRenderer": {"mesh": {"box": 1.2, "color": "#00FF00", "glow": 1}}}}}]})");
    const auto cells = std::make_shared<engine::Texture>(4, 1, engine::Filter::Point);
    cells->SetPixels(std::array{Black, Pixel{0}, Black, Pixel{0}});
    world.Named<engine::MeshRenderer>("FogPlane").OwnMaterial().mainTexture = cells;
    Paint();

    // The boxes are 1.2 wide, so each wall reaches 0.1 into the next cell. The hidden wall must be
    // gone at 1.06 too, over the seen floor, and the seen wall must be whole at 2.95, over the
    // hidden cell.
    EXPECT_EQ(At({0.9f, 0, 0.5f}), Black);
    EXPECT_EQ(At({1.06f, 0, 0.5f}).g, 0);
    // Seen floor close to a hidden cell is dimmed, neither black nor full red; by the middle of
    // the cell, at 1.5, the red is full.
    EXPECT_THAT(At({1.2f, 0, 0.5f}).r, testing::AllOf(testing::Gt(50), testing::Lt(200)));
    EXPECT_EQ(At({1.5f, 0, 0.5f}), Red);
    EXPECT_EQ(At({2.5f, 0, 0.5f}), Black);
    EXPECT_EQ(At({2.95f, 0, 0.5f}), Green);
    EXPECT_EQ(world.Draw().Passes().front().Instances().size(), 2U);
}

/// The contrast of the letters, the lightest tenth of the pixels, with what lies about them, the middle one: 1 for
/// none, 21 for white on black.
float LetterContrast(const std::vector<Pixel>& pixels) {
    // The luminance of WCAG: each sRGB value is made linear, then weighted by how bright its
    // colour looks to the eye.
    const auto luminance = [](Pixel pixel) {
        const auto linear = [](std::uint8_t value) {
            const float share = static_cast<float>(value) / 255.0f;
            return share <= 0.04045f ? share / 12.92f : std::pow((share + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(pixel.r) + 0.7152f * linear(pixel.g) + 0.0722f * linear(pixel.b);
    };
    std::vector<float> values(pixels.size());
    std::ranges::transform(pixels, values.begin(), luminance);
    std::ranges::sort(values);
    // Of 1000 sorted pixels these are numbers 900 and 500, so the letters must cover at least a
    // tenth of the area and less than half. The list must not be empty. White on black gives 1.05
    // / 0.05 = 21.
    return (values[values.size() * 9 / 10] + 0.05f) / (values[values.size() / 2] + 0.05f);
}

TEST_F(GlRendererTest, AFloorSignReadsAsWellInTheDarkAsInTheLight) {
    // From above: a corridor's floor, dark on the left and lit on the right, with a station sign on each cell.
    world.LoadObjects(
        R"({"Camera": {"viewHeight": 1.25, "minViewWidth": 0}, "rotation": [90, 0, 0], "position": [1, 0, 0.5]},
        {"name": "FogPlane", "MeshRenderer": {"mesh": "Plate", "material": "Fog"}, "position": [1, 2, 0.5], "scale": [2, 1, 1]},
        {"template": "CorridorFloor", "position": [0.5, 0, 0.5]}, {"template": "CorridorFloor", "position": [1.5, 0, 0.5]},
        {"template": "FloorSign", "name": "Dark", "position": [0.5, 0.012, 0.5], "WorldText": {"text": "LAB", "color": "enamel"}},
        {"template": "FloorSign", "name": "Lit", "position": [1.5, 0.012, 0.5], "WorldText": {"text": "LAB", "color": "enamel"}})");
    const auto cells = std::make_shared<engine::Texture>(2, 1, engine::Filter::Point);
    cells->SetPixels(std::array{Pixel{0}, Pixel{73, 0, 0, 0}});
    world.Named<engine::MeshRenderer>("FogPlane").OwnMaterial().mainTexture = cells;
    Paint();
    for (const char* sign : {"Dark", "Lit"}) {
        const engine::Bounds bounds = world.Named<engine::WorldText>(sign).WorldBounds();
        const glm::ivec2 low = engine::Camera::Main()->WorldToScreen(bounds.min);
        const glm::ivec2 high = engine::Camera::Main()->WorldToScreen(bounds.max);
        std::vector<Pixel> shown;
        // Low and high are corners in the world, and either may come out higher on screen, hence
        // the min and max. One pixel is left off along the border.
        for (int y = std::min(low.y, high.y) + 1; y < std::max(low.y, high.y) - 1; ++y) {
            for (int x = std::min(low.x, high.x) + 1; x < std::max(low.x, high.x) - 1; ++x) {
                shown.push_back(AtScreen({x, y}));
            }
        }
        // WCAG asks for this contrast in normal text at level AA.
        EXPECT_GT(LetterContrast(shown), 4.5f) << sign;
    }
}

TEST_F(GlRendererTest, TexturesAreUploadedOnChangeAndFreedWithTheirOwner) {
    auto texture = std::make_unique<engine::Texture>(1, 2, engine::Filter::Point);
    texture->SetPixels(std::array{Red, Green});
    engine::DrawList list;
    // The quad is 20 pixels high and the texture has two rows, so y = 5 falls in the first, red,
    // and y = 15 in the second, green.
    list.OnScreen().AddQuad(texture.get(),
                            {{{{0, 0}, {0, 0}}, {{0, 20}, {0, 1}}, {{20, 20}, {1, 1}}, {{20, 0}, {1, 0}}}});
    Paint(list);
    EXPECT_EQ(AtScreen({5, 5}), Red);
    EXPECT_EQ(AtScreen({5, 15}), Green);

    // Setting the same pixels again is no change, so nothing may be uploaded.
    texture->SetPixels(std::array{Red, Green});
    Paint(list);
    EXPECT_EQ(renderer.Counts().textureUploads, 0);

    texture->EditPixels().front() = Blue;
    Paint(list);
    EXPECT_EQ(renderer.Counts().textureUploads, 1);
    EXPECT_EQ(AtScreen({5, 5}), Blue);

    texture.reset();
    // Paints the world and not the list, which still holds a pointer to the texture just
    // destroyed. The renderer lets go of its copy by the end of this draw.
    Paint();
    EXPECT_EQ(renderer.Counts().residents, 0);
}

TEST_F(GlRendererTest, ABrokenShaderIsReportedOnceAndTheRestIsDrawn) {
    world.AddAsset("shaders/Broken.glsl", "nonsense");
    std::string objects = R"({"Camera": {}})";
    for (const char* shader : {"Broken", "Lit", "Unlit", "Unlit/Color", "Soft", "Grid"}) {
        objects += fmt::format(R"(, {{"MeshRenderer": {{"mesh": "Cube", "material": {{"shader": "{}"}}}}}})", shader);
    }
    world.LoadObjects(objects);
    Paint();
    // The second draw would report the error again if the renderer did not remember it.
    Paint();
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"Broken\" does not compile")));
    // Six cubes with a shader each, less the broken one.
    EXPECT_EQ(renderer.Counts().drawCalls, 5);
}

} // namespace
} // namespace backend
