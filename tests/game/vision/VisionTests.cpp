
/*
 * Checks fog, lamps, hideable objects and glowing materials on small levels written as text.
 * Picture() turns the grid back into such text, so Seen() and LightLevels() can be held against
 * the plan cell by cell. Tests walk when an action is needed and only pass frames when a change
 * must show without one. In the expected pictures the player sees 5 cells far and a lamp reaches
 * 3.
 */
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/TestLevel.h"
#include "game/entities/GridDoor.h"
#include "game/turns/ReactiveTurnManager.h"
#include "game/vision/FogHideable.h"
#include "game/vision/FogOfWarManager.h"
#include "game/vision/FogRevealer.h"
#include "game/vision/GridLightSource.h"
#include "game/vision/LitTileBrightness.h"

namespace game {
namespace {

using engine::Pixel;
using testing::ElementsAre;
using testing::HasSubstr;

// FogHideable sits on the parent while the mesh and its layer belong to the child "Shape", the
// object that IsPropShown() looks at.
constexpr const char* Prop = R"("p": {"name": "Prop", "FogHideable": {}, "LitTileBrightness": {}, "children": [
    {"name": "Shape", "layer": "Box", "MeshRenderer": {"mesh": {"box": [0.5, 0.5, 0.5]}}}]})";

FogOfWarManager& Fog() {
    return TestWorld::First<FogOfWarManager>();
}

/// The grid as the floor plan shows it, with a character for each cell.
std::vector<std::string> Picture(const std::function<char(Cell)>& symbol) {
    std::vector<std::string> rows(static_cast<std::size_t>(TestLevel::Map().GridHeight()));
    // Row 0 of the grid is the bottom of the plan, so cell.y = 0 goes to the last string.
    // Appending relies on ForEachCell() going through a row from left to right.
    ForEachCell(TestLevel::Map().Dimensions(),
                [&](Cell cell) { rows[rows.size() - 1 - static_cast<std::size_t>(cell.y)] += symbol(cell); });
    return rows;
}

std::vector<std::string> Seen() {
    return Picture([](Cell cell) { return Fog().IsTileVisible(cell) ? 'o' : '-'; });
}

std::vector<std::string> LightLevels() {
    return Picture([](Cell cell) { return ".1234567"[TestLevel::Map().GetNode(cell).LitCount()]; });
}

const engine::Material& MaterialOf(std::string_view name) {
    return TestWorld::Named<engine::Renderer>(name).GetMaterial();
}

// Hiding shows as a change of the child's layer, so the object counts as shown while it has its
// own.
bool IsPropShown() {
    return TestWorld::Named("Shape").Layer() == engine::FindLayer("Box");
}

TEST(Fog, SightEndsOnWallsButPassesBetweenTheirCorners) {
    TestLevel level{".......", //
                    ".......", //
                    "#......", //
                    "@#....."};
    // The player sees (1, 1) between the walls at (0, 1) and (1, 0), which touch only at their
    // corners, and on through it; (0, 2) behind the wall stays dark.
    EXPECT_THAT(Seen(), ElementsAre("--oooo-", //
                                    "--oo---", //
                                    "oo-----", //
                                    "oo-----"));
}

TEST(Fog, FollowsADoorAndTheEndOfAStepWithoutAnotherAction) {
    TestLevel level{"@.D......"};
    EXPECT_THAT(Seen(), ElementsAre("ooo------"));

    level.First<GridDoor>().Open();
    level.Frames();
    EXPECT_THAT(Seen(), ElementsAre("oooooo---"));
    // Lets the door's changes finish before counting starts, so that the two recomputes belong to
    // the step alone.
    level.Settle();

    int recomputes = 0;
    Fog().OnVisibilityUpdated.Add(&level, [&] { ++recomputes; });
    level.Player().MoveInDirection(Direction::RIGHT);
    EXPECT_THAT(Seen(), ElementsAre("oooooo---"));
    level.Wait(1.0f);
    EXPECT_THAT(Seen(), ElementsAre("ooooooo--"));
    EXPECT_EQ(recomputes, 2);
}

TEST(Fog, SourcesAreKeptOnceAndShowWithTheNextAction) {
    TestLevel level{{".......e......."}, {.legend = R"("e": {"name": "Eye"})"}};
    engine::SceneObject* eye = &level.Named("Eye");
    const auto seenAfterAnAction = [&] {
        level.Walk(".");
        return Seen().front();
    };

    // A radius of 0 means the default here: columns 2 to 12 are 5 to each side of the eye at 7. In
    // SetVisionRadius() the same 0 is raised to 1.
    Fog().RegisterVisionSource(eye, 0);
    level.Frames();
    EXPECT_THAT(Seen(), ElementsAre("---------------"));
    EXPECT_EQ(seenAfterAnAction(), "--ooooooooooo--");
    Fog().RegisterVisionSource(eye, 2);
    EXPECT_EQ(seenAfterAnAction(), "-----ooooo-----");
    Fog().SetVisionRadius(eye, 0);
    EXPECT_EQ(seenAfterAnAction(), "------ooo------");
    eye->Destroy();
    level.Frames();
    EXPECT_EQ(seenAfterAnAction(), "---------------");
}

TEST(Fog, BuffsReplaceOneAnotherAndRunOut) {
    TestLevel level{"@.#......."};
    auto& revealer = level.First<FogRevealer>();
    revealer.ApplyVisionRadiusBuff(4, 9);
    // The later buff takes the place of the earlier: 5 + 2 cells reach column 7, and the wall at
    // column 2 no longer stops sight.
    revealer.ApplyExtendedVisionBuff(2, 2);
    level.Walk(".");
    EXPECT_THAT(Seen(), ElementsAre("oooooooo--"));

    revealer.SetEnabled(false);
    Fog().ForceUpdate();
    level.Frames();
    EXPECT_THAT(Seen(), ElementsAre("----------"));

    revealer.SetEnabled(true);
    Fog().ForceUpdate();
    level.Frames();
    EXPECT_THAT(Seen(), ElementsAre("oooooooo--"));
    level.Walk(".");
    EXPECT_THAT(Seen(), ElementsAre("ooo-------"));
    EXPECT_EQ(revealer.VisionRadius(), 5);

    // A duration of 0 does not end within the three actions below, and sight goes through the wall
    // at its normal 5 cells.
    revealer.ApplySeeThroughWallsBuff(0);
    level.Walk("...");
    EXPECT_THAT(Seen(), ElementsAre("oooooo----"));
}

TEST(Fog, TextureHoldsSightAndLightAndRestsWhenIdle) {
    TestLevel level{"@...LL#."};
    level.Frames();
    const engine::Texture& texture = *MaterialOf("FogPlane").mainTexture;
    EXPECT_EQ(texture.At(0, 0), Pixel(0, 0, 0, 0));
    // Red holds 36 for each light level: one lamp reaches column 1, both reach column 2. Column 7
    // lies behind the wall.
    EXPECT_EQ(texture.At(1, 0), Pixel(36, 0, 0, 0));
    EXPECT_EQ(texture.At(2, 0), Pixel(72, 0, 0, 0));
    EXPECT_EQ(texture.At(7, 0), FogOfWarManager::ColorHidden);

    const std::uint64_t version = texture.Version();
    level.Wait(0.5f);
    EXPECT_EQ(texture.Version(), version);
}

TEST(Fog, FollowsALevelOfAnotherSize) {
    TestLevel level{{"@.L.>..p", "..g....E"}, {.legend = Prop, .objects = R"("Overlays")"}};
    for (const Cell size : {Cell{20, 30}, Cell{2, 1}}) {
        // An action falls between the new dimensions and the new grid, so the fog must also cope
        // with that moment. In the 2x1 grid the plan's lamp at (2, 1) lies outside.
        level.Map().SetGridDimensions(1.0f, size.x, size.y);
        level.Walk(".");
        level.Map().GenerateGrid();
        level.First<GridLightSource>().Toggle();
        level.Walk(".");

        const engine::Bounds plane = level.Named<engine::Renderer>("FogPlane").WorldBounds();
        EXPECT_THAT(plane.min, IsNear({0, 1, 0}));
        EXPECT_THAT(plane.max, IsNear({size.x, 1, size.y}));
        EXPECT_EQ(MaterialOf("FogPlane").mainTexture->Height(), size.y);
        EXPECT_TRUE(Fog().IsTileVisible({1, 0}));
    }
}

TEST(Fog, StaysOffWithoutCells) {
    TestWorld world{R"({"LevelMap": {"gridWidth": 0}}, "Managers")"};
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("Invalid grid dimensions (0x10)")));
    ReactiveTurnSystem::RegisterPlayerActions(1);
    EXPECT_FALSE(Fog().IsInitialized());
    EXPECT_FALSE(Fog().IsTileVisible({0, 0}));
}

TEST(FogHideable, HidesWhileAllItsCellsAreUnseen) {
    TestLevel level{{"@.....p."}, {.legend = Prop}};
    EXPECT_FALSE(IsPropShown());

    auto& hideable = level.First<FogHideable>();
    hideable.SetEnabled(false);
    level.Walk(".");
    EXPECT_TRUE(IsPropShown());
    hideable.SetEnabled(true);
    EXPECT_FALSE(IsPropShown());

    // Four times as wide, the shape reaches from column 6 into column 5, the last one in sight;
    // one seen cell is enough.
    level.Named("Shape").SetLocalScale({4, 1, 1});
    level.Walk(".");
    EXPECT_TRUE(IsPropShown());
}

TEST(FogHideable, AppearsAsItMovesIntoViewBetweenActions) {
    TestLevel level{{"@........p."}, {.legend = Prop}};
    level.Named("Prop").SetPosition(level.Map().GridToWorld(4, 0));
    level.Frames();
    EXPECT_TRUE(IsPropShown());
}

TEST(Lamp, LightsADiscThatWallsCutAndDoorsDoNot) {
    TestLevel level{".........", //
                    ".........", //
                    ".........", //
                    "..DL.#...", //
                    ".........", //
                    ".........", //
                    "........L"};
    // Distance is measured straight: 2 across and 2 up is 2.83 and lit, 3 across and 1 up is 3.16
    // and not. The door lets light through to columns 0 and 1, while the wall at (5, 3) is lit but
    // keeps (6, 3) dark.
    EXPECT_THAT(LightLevels(), ElementsAre("...1.....", //
                                           ".11111...", //
                                           ".11111...", //
                                           "111111..1", //
                                           ".11111111", //
                                           ".11111111", //
                                           "...1.1111"));
}

TEST(Lamp, ARadiusOfZeroOrLessLightsItsOwnCellAndIsToldAsItStarts) {
    for (const int radius : {0, -1, -1000}) {
        TestLevel level{{"...", ".l.", "..."},
                        {.legend = fmt::format(
                             R"("l": {{"template": "Lamp", "GridLightSource": {{"lightRadius": {}}}}})", radius)}};
        EXPECT_THAT(LightLevels(), ElementsAre("...", ".1.", "...")) << radius;
        EXPECT_EQ(level.Logged(fmt::format("[GridLightSource] Lamp: Light radius is {}! Set radius > 0.", radius)), 1);
    }
}

TEST(Lamp, LevelsAddUpAndNeverCountTwice) {
    TestLevel level{"L..L...."};
    auto& lamp = level.First<GridLightSource>();
    const auto activeChildren = [&] { return lamp.Object().Subtree().size(); };
    const std::size_t whileOn = activeChildren();

    // The lamp is on already, so this must change neither the counts nor the number of child
    // objects.
    lamp.Close();
    level.Frames();
    EXPECT_THAT(LightLevels(), ElementsAre("2222111."));
    EXPECT_EQ(activeChildren(), whileOn);

    lamp.Toggle();
    level.Frames();
    EXPECT_THAT(LightLevels(), ElementsAre("1111111."));
    EXPECT_EQ(Fog().GetTileLightLevel({0, 0}), 1);
    EXPECT_FALSE(lamp.IsClosed());
    EXPECT_FALSE(lamp.Object().FindChild("Light")->IsActive());
    EXPECT_EQ(lamp.Object().FindChild("LitTile"), nullptr);
}

TEST(Glow, FollowsTheLightOfItsCellAndLeavesSharedMaterialsAlone) {
    TestLevel level{{"LpL....."}, {.legend = Prop}};
    const auto emission = [] { return glm::vec3{*MaterialOf("Shape").properties.Find("_EmissionColor")}; };
    level.Frames();
    // Each level adds 0.3, 0.27 and 0.18; two lamps light the prop.
    EXPECT_THAT(emission(), IsNear({0.6f, 0.54f, 0.36f}));
    EXPECT_TRUE(MaterialOf("Shape").HasKeyword("_EMISSION"));
    // The glow must go to the renderer's own material, or everything that uses "Lit" would light
    // up with it.
    EXPECT_FALSE(engine::Material::Named("Lit")->HasKeyword("_EMISSION"));

    level.First<GridLightSource>().Open();
    level.Frames();
    EXPECT_THAT(emission(), IsNear({0.3f, 0.27f, 0.18f}));

    level.Named("Prop").SetPosition(level.Map().GridToWorld(7, 0));
    level.Frames();
    EXPECT_THAT(emission(), IsNear({0, 0, 0}));
    EXPECT_FALSE(MaterialOf("Shape").HasKeyword("_EMISSION"));
}

} // namespace
} // namespace game
