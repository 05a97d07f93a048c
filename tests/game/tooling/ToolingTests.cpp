/*
 * Tests the tools around the game: baking a map from colliders and saving it, editor colours and
 * snapping, the turn prototype scene, delayed reactions, paired movement, shared resources and
 * text helpers. Most tests load a small scene from JSON, let time or input act on it, and read the
 * result back from components, labels or the log. The helper tests at the end call plain functions
 * and need no scene.
 */
#include "engine/scene/SceneDirector.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/TestLevel.h"
#include "game/grid/MapData.h"
#include "game/tooling/CustomExtensions.h"
#include "game/tooling/GridEditorUtils.h"
#include "game/tooling/GridMover.h"
#include "game/tooling/ReactiveEntity.h"
#include "game/tooling/Resources.h"

namespace game {
namespace {

using engine::Control;
using testing::ElementsAre;

/// Walls are "#", other occupied cells "c", and cells that block sight "D".
std::string Picture(std::span<const Node> nodes) {
    std::string picture;
    for (const Node& node : nodes) {
        // The order matters: a wall is drawn as a wall even if it also counts as occupied or
        // blocks sight.
        picture += node.IsWall() ? '#' : node.Occupied() ? 'c' : node.BlocksVision() ? 'D' : '.';
    }
    return picture;
}

TEST(GridTools, BakingTheCollidersGivesTheDrawnPlan) {
    TestWorld world;
    // The plan is drawn with the top row first, while the nodes start at the bottom row, so the
    // picture after baking begins with "#cD#". The player's collider leaves its cell as floor.
    world.LoadScene(R"({"plan": ["#.p#", "#cD#"], "cellSize": 0.7, "objects": [
        {"LevelMap": {"gridWidth": 4, "gridHeight": 2, "gridScale": 0.7}},
        {"fill": {"#": {"layer": "Wall", "BoxCollider": {"size": 0.7}},
                  "c": {"layer": "Box", "BoxCollider": {"size": 0.5}},
                  "D": {"layer": "Environment", "BoxCollider": {"size": 0.5}},
                  "p": {"layer": "Player", "BoxCollider": {"size": 0.5}}}}]})");
    LevelMap& map = world.First<LevelMap>();
    // One turn of the cycle makes the floor at index 1 * 4 + 1 = 5 a wall. Baking clears it, as no
    // collider stands there, but keeps the trap mark.
    map.CycleType({1, 1});
    map.GetNode(1, 1).SetIsTrap(true);
    EXPECT_EQ(Picture(map.Nodes()), ".....#..");

    map.BakeGrid();
    EXPECT_EQ(Picture(map.Nodes()), "#cD##..#");
    EXPECT_TRUE(map.GetNode(1, 1).IsTrap());
    EXPECT_EQ(world.Logged("[LevelMap] Baked grid: walls=4, boxes=1,  doors=1, floor=2, total=8"), 1);

    map.CycleType({0, 0});
    // Column 4 is outside the map and must be ignored; taken as index 4 it would change the wall
    // at (0, 1).
    map.CycleType({4, 0});
    MapData asset;
    asset.SaveMapData(map.GridScale(), map.GridWidth(), map.GridHeight(), map.Nodes());
    EXPECT_TRUE(asset.HasValidData());
    EXPECT_EQ(Picture(ToNodes(asset.Nodes())), ".cD##..#");
}

TEST(GridTools, HuesAndSnapping) {
    EXPECT_THAT(glm::vec3{GridEditorUtils::AutoHueShift(0, 0.9f, 0.9f)}, IsNear({0.9f, 0.09f, 0.09f}));
    // The hue is about 0.618 of the circle: 6 * 0.618 = 3.708 lies between cyan and blue, so blue
    // is full and green is 1 - 0.708 = 0.292.
    EXPECT_THAT(glm::vec3{GridEditorUtils::AutoHueShift(1, 1.0f, 1.0f)}, IsNear({0.0f, 0.2918f, 1.0f}));
    // Snaps to the centres of unit cells and keeps the height. 3.0 is midway between 2.5 and 3.5
    // and goes to the lower one.
    EXPECT_THAT(GridEditorUtils::SnapPosition({nullptr, {3.0f, 0.2f, -1.3f}}), IsNear({2.5f, 0.2f, -1.5f}));
}

struct Prototype : testing::Test {
    // The world is a member, so it is already alive when the scene loads.
    Prototype() { engine::SceneDirector::Get().Load("Prototype"); }

    static std::vector<std::string> Labels() {
        const auto text = [](const char* name) { return TestWorld::Named<engine::Label>(name).Text(); };
        return {text("Turn"), text("Phase"), text("Actions")};
    }

    TestWorld world;
};

TEST_F(Prototype, AMoveEndsTheTurnAndTheEnemyHasASecond) {
    EXPECT_THAT(Labels(), ElementsAre("Turn: 1", "Player Turn", "Actions: 1/1"));
    world.hands.Tap(Control::W);
    // The first step has used the only action, so this key must do nothing; the pawn ends one unit
    // forward and not to the side.
    world.hands.Tap(Control::D);
    world.Wait(0.9f);
    EXPECT_THAT(Labels(), ElementsAre("Turn: 1", "Enemy Turn", "Actions: 0/1"));
    EXPECT_FALSE(world.First<engine::Button>().IsInteractable());
    world.Wait(0.1f);
    EXPECT_THAT(Labels(), ElementsAre("Turn: 2", "Player Turn", "Actions: 1/1"));
    EXPECT_THAT(world.Named("Pawn").Position(), IsNear({0.0f, 0.5f, 1.0f}));

    // Ending the turn by the button leaves the action unspent, hence 1/1.
    world.First<engine::Button>().Click();
    EXPECT_THAT(Labels(), ElementsAre("Turn: 2", "Enemy Turn", "Actions: 1/1"));
}

TEST_F(Prototype, AWallStopsThePawnEvenInOneLongFrame) {
    world.hands.Press(Control::D);
    // The key stays down through long frames, in which an unchecked step could land beyond the
    // wall.
    world.Frames(8, 2.0f);
    EXPECT_THAT(world.Named("Pawn").Position(), IsNear({1.25f, 0.5f, 0.0f}));
}

// Counts its reactions; the registration below lets scenes name it as a component.
struct Echo : ReactiveTurnSystem::ReactiveEntity {
    void ReactToPlayerAction() override { ++reactions; }
    int reactions = 0;
};
ENGINE_COMPONENT(Echo);

TEST(ReactiveEntity, ReactsToEachActionAfterItsDelay) {
    TestLevel level{{"@.."},
                    {.objects = R"({"name": "Slow", "Echo": {}}, {"name": "Quick", "Echo": {"reactionDelay": 0}})"}};
    level.hands.Tap(Control::D);
    level.hands.Tap(Control::D);
    EXPECT_EQ(level.Named<Echo>("Quick").reactions, 2);
    EXPECT_EQ(level.Named<Echo>("Slow").reactions, 0);
    level.Settle();
    // Both delayed reactions arrive; the second action does not replace the first.
    EXPECT_EQ(level.Named<Echo>("Slow").reactions, 2);
}

TEST(GridMover, MovesAPairFromWhereItStandsUntilCanceled) {
    TestWorld world{R"({"name": "A", "position": [2, 0, 0]}, {"name": "B"})"};
    const GridMovement::GridMover mover{&world.Named("A"), &world.Named("B")};
    // A goes from 2 to 4 and B from 0 to 2, so after half the time they stand at 3 and 1. The
    // callback fails the test if a canceled move still reports its end.
    mover.MovePaired({4, 0, 0}, {0, 0, 2}, 1.0f, [] { ADD_FAILURE(); });
    world.Wait(0.5f);
    EXPECT_TRUE(mover.IsMoving());
    mover.Cancel();
    world.Wait(1.0f);
    EXPECT_THAT(world.Named("A").Position(), IsNear({3, 0, 0}));
    EXPECT_THAT(world.Named("B").Position(), IsNear({0, 0, 1}));
}

TEST(Resources, OutlastTheirScene) {
    TestWorld world{R"({"Resources": {}, "CollisionMasks": {}})"};
    // Replaces the scene with an empty one, after which the masks must still be found.
    world.LoadObjects("");
    EXPECT_EQ(Resources::GetCollisionMasks()->PlayerWallMask(), engine::LayerMask::Named({"Player", "Wall"}));
}

TEST(CustomExtensions, TextsNumbersAndColours) {
    using namespace CustomExtensions;
    const std::vector<std::string> words{"", "a", "", "b"};
    EXPECT_EQ(Join(words, ","), ",a,,b");
    // Unlike Join, this writes no separator while the text is still empty, so the leading empty
    // word vanishes and the inner one stays.
    EXPECT_EQ(ToString(&words, ","), "a,,b");
    EXPECT_FALSE(IsEmpty(words));
    EXPECT_EQ(ReplaceFirstInstance("abcabc", "bc", "-"), "a-abc");
    // Counting starts at 1, so 0 finds nothing. Matches do not overlap: the second "aa" in "aaaa"
    // is at 2, not 1.
    EXPECT_THAT((std::array{NthIndexOf("abcabc", "bc", 2), NthIndexOf("abcabc", "bc", 3), NthIndexOf("abc", "a", 0),
                            NthIndexOf("aaaa", "aa", 2)}),
                ElementsAre(4, -1, -1, 2));
    EXPECT_EQ(ToMMSS(75.5f), "01:15.50");
    // Shifting three elements by 4 is the same as by 1; a negative shift goes to the left.
    EXPECT_THAT(Shift({1, 2, 3}, 4), ElementsAre(3, 1, 2));
    EXPECT_THAT(Shift({1, 2, 3}, -1), ElementsAre(2, 3, 1));
    EXPECT_EQ(GetRandom(std::set{7}), 7);

    EXPECT_EQ(FromHex("#FF8000"), engine::Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(FromHex("FF800080").a, 128 / 255.0f);
    // Too few digits, a letter outside the hex range, and a sign that a lenient number parser
    // would accept.
    for (const char* bad : {"#FF800", "#FF80G0", "#FF-100"}) {
        EXPECT_THROW(FromHex(bad), std::invalid_argument) << bad;
    }
}

} // namespace
} // namespace game
