/*
 * Reads the pixels that the tile overlay draws around cells, for light and for what crew watch.
 * TextureOf() finds a renderer's texture by name, and Watched() turns the threat texture back into
 * a list of cells. After changing a light or a character, a test lets frames or time pass before
 * it looks again.
 */
#include <fmt/format.h>

#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture.h"
#include "game/TestLevel.h"
#include "game/crew/GridEnemy.h"
#include "game/grid/CellGrid.h"
#include "game/turns/EntityStatus.h"
#include "game/vision/GridLightEmitter.h"
#include "game/vision/GridLightSource.h"

namespace game {
namespace {

using engine::Pixel;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int TilePixels = 16;

const engine::Texture& TextureOf(std::string_view name) {
    return *TestWorld::Named<engine::Renderer>(name).GetMaterial().mainTexture;
}

std::vector<Cell> Watched() {
    std::vector<Cell> cells;
    ForEachCell(TestLevel::Map().Dimensions(), [&](Cell cell) {
        // A frame covers its cell's corner pixel, so that one is enough to look at; 204 is 0.8 of
        // 255.
        if (TextureOf("ThreatFrames").At(cell.x * TilePixels, cell.y * TilePixels) == Pixel{255, 255, 255, 204}) {
            cells.push_back(cell);
        }
    });
    return cells;
}

TEST(Overlays, TheStrongestLightFramesACellAndOnlyChangesAreRedrawn) {
    // Bright's object is inactive and its light counts all the same. Its offset of -1 falls off
    // the grid, and +1 hits column 1, which the Square light covers as well: the larger of 1.0 and
    // 0.5 gives 255 there, while column 0 gets 127.5, rounded to 128.
    TestLevel level{{"ab."},
                    {.legend = R"("a": {"name": "Bright", "active": false,
                                        "GridLightEmitter": {"shape": {"offsets": [[1, 0], [-1, 0]]}}},
                                  "b": {"GridLightEmitter": {"shape": "Square", "intensity": 0.5}})",
                     .objects = R"({"template": "Overlays", "TileOverlaySystem": {"frameThickness": 2}})"}};
    const engine::Texture& texture = TextureOf("LightFrames");
    const auto expectFrame = [&](int tileX, int alpha) {
        ForEachCell({TilePixels, TilePixels}, [&](Cell at) {
            // With 16 pixels to a cell the ring is 0, 1, 14 and 15 in either direction; the inside
            // must be empty.
            const bool onRing = std::min(at.x, at.y) < 2 || std::max(at.x, at.y) >= TilePixels - 2;
            ASSERT_EQ(texture.At(tileX * TilePixels + at.x, at.y), onRing ? Pixel(255, 255, 255, alpha) : Pixel{0});
        });
    };
    expectFrame(0, 128);
    expectFrame(1, 255);

    const std::uint64_t version = texture.Version();
    level.Walk(".");
    EXPECT_EQ(texture.Version(), version);

    level.Named<GridLightEmitter>("Bright").isOn = false;
    level.Frames();
    expectFrame(1, 128);
}

TEST(Overlays, FrameWhatCrewSeeInTheLightThatThereIs) {
    TestLevel level{{"e....L", "######", "@....."},
                    {.legend = R"("e": {"template": "Crew", "GridEnemy": {"currentDirection": "RIGHT"}})",
                     .objects = R"("Overlays")"}};
    auto& crew = level.First<GridEnemy>();
    crew.UseVision();
    level.Frames();
    EXPECT_THAT(Watched(), ElementsAre(Cell{1, 2}, Cell{2, 2}, Cell{3, 2}));

    // Open() turns the lamp off; in the dark the crew member sees only the next cell instead of
    // three.
    level.First<GridLightSource>().Open();
    level.Frames();
    EXPECT_THAT(Watched(), ElementsAre(Cell{1, 2}));

    crew.GetEntityStatus()->Die();
    level.Wait(2.0f);
    EXPECT_THAT(Watched(), IsEmpty());
}

TEST(Overlays, ALargeGridGetsFewerPixelsToACell) {
    const TestWorld world{R"({"name": "Plate", "LevelMap": {"gridWidth": 1024, "gridHeight": 2}, "MeshRenderer": {},
                              "TileOverlaySystem": {"levelMap": ".", "lightRenderer": ".", "tilePixels": 64}})"};
    // 1024 cells at 64 pixels would be 65536 wide; 4096 leaves 4 to a cell.
    EXPECT_EQ(TextureOf("Plate").Width(), 4096);
}

TEST(Overlays, SayWhatTheyLack) {
    for (const auto& [settings, grid, error] :
         {std::tuple{"", "", "LevelMap is not assigned."},
          std::tuple{R"("levelMap": ".")", "", "Assign at least LightRenderer or ThreatRenderer."},
          std::tuple{R"("levelMap": ".", "lightRenderer": ".")", R"("gridHeight": 0)", "Invalid grid size: 10x0"}}) {
        // Doubled braces come out of fmt as single ones, so the first case is a system with no
        // settings at all.
        TestWorld world{fmt::format(R"({{"LevelMap": {{{}}}, "MeshRenderer": {{}}, "TileOverlaySystem": {{{}}}}})",
                                    grid, settings)};
        world.Frames();
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(error)));
    }
}

} // namespace
} // namespace game
