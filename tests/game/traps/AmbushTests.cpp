/*
 * Plays out how crew, bodies, crates and switches meet laser and gas traps. The Ambush tests load
 * a whole scene and walk it turn by turn, while the others draw a few cells and set one trap. Walk
 * passes turns, with a dot for waiting, and Use confirms an interaction and waits until its
 * effects have settled.
 */
#include "engine/graphics/LineRenderer.h"
#include "engine/scene/SceneDirector.h"
#include "game/TestLevel.h"
#include "game/crew/GridEnemy.h"
#include "game/traps/LaserTrap.h"
#include "game/turns/EntityStatus.h"
#include "game/ui/UIEventBus.h"
#include "game/vision/GridLightSource.h"

namespace game {
namespace {

void Use(TestLevel& level) {
    level.First<UIEventBus>().TriggerInputReceived(UIInputType::Confirm);
    level.Settle();
}

class Ambush : public testing::Test {
protected:
    void SetUp() override {
        engine::SceneDirector::Get().Load("Ambush");
        level.Settle();
    }

    // Looked up by name at each call, so it finds the crew member of the scene loaded in SetUp.
    static GridEnemy& Crew() { return TestWorld::Named<GridEnemy>("Crew"); }

    TestLevel level{"."};
};

TEST_F(Ambush, CrewWalkAroundABeamThatTheySeeLit) {
    for (int turn = 0; turn < 14; ++turn) {
        level.Walk(".");
        // Checked every turn, since a stun along the way could have worn off by the end.
        ASSERT_FALSE(Crew().IsStunned());
    }
    EXPECT_EQ(Crew().LocalCoord(), (Cell{11, 2}));
}

TEST_F(Ambush, InTheDarkOneWalksInAndIsKilledAndDraggedAway) {
    // This interaction sets the scene apart from the test above; without it the crew walk around
    // the beam.
    Use(level);
    ASSERT_FALSE(level.First<GridLightSource>().IsClosed());
    level.Walk("....");
    ASSERT_TRUE(Crew().IsKillable());
    EXPECT_EQ(Crew().LocalCoord(), (Cell{4, 2}));

    level.Walk("RRU");
    Use(level);
    level.Wait(2.0f);
    ASSERT_TRUE(Crew().IsDead());

    Use(level);
    // Stops the test here, because the pointer is used below.
    ASSERT_NE(level.Player().GetGrabbedObject(), nullptr);
    level.Walk("LUU");
    EXPECT_EQ(level.Player().LocalCoord(), (Cell{3, 3}));
    EXPECT_EQ(Crew().LocalCoord(), level.Player().GetGrabbedObject()->GetGridPosition());
    // The cell of the kill must be free again once the body has been dragged off.
    EXPECT_FALSE(level.Map().IsOccupied({4, 2}));
}

TEST(Body, StaysWhereItLiesWhenATrapComesOn) {
    TestLevel level{{"x.E...", "......", "@....."}, {.legend = R"("x": {"LaserTrap": {"requiresActivation": true}})"}};
    auto& crew = level.First<GridEnemy>();
    // The crew member dies in the beam's row before the trap is on, so only a body is there to be
    // hit.
    crew.GetEntityStatus()->Die();
    level.Wait(2.0f);
    level.First<LaserTrap>().Activate();
    level.Walk("..");
    EXPECT_FALSE(crew.IsStunned());
    EXPECT_EQ(crew.LocalCoord(), (Cell{2, 2}));
}

TEST(Gas, LeavesStunnedCrewAloneUntilTheyRecover) {
    // Walls to the right and below keep the enemy in place, so the log of attempted pushes is what
    // shows whether the gas acted.
    TestLevel level{{"xE#", "###", "@.."}, {.legend = R"("x": {"GasPipeTrap": {"startActive": true}})"}};
    level.First<GridEnemy>().GetEntityStatus()->Stun(3);
    level.Frames();
    level.Walk("..");
    EXPECT_EQ(level.Logged("Attempting to push"), 0);
    // The stun of 3 turns runs out within these two, and one push follows.
    level.Walk("..");
    EXPECT_EQ(level.Logged("Attempting to push"), 1);
}

TEST(Trap, ACratePushedInCutsBeamAndGasAtOnce) {
    for (const char* line : {">.....", "g....."}) {
        TestLevel level{line,     //
                        "..c...", //
                        "..@..."};
        // The step pushes the crate from (2, 1) into the trap's row. Without another turn the
        // reach must end at (1, 2) and the mark beyond the crate must be gone.
        level.Walk("U");
        EXPECT_EQ(level.First<TrapSystem::GridTrapBase>().CurrentEndPosition(), (Cell{1, 2})) << line;
        EXPECT_FALSE(level.Map().GetNode(4, 2).IsTrap());
    }
}

TEST(Laser, ASwitchCanCutItsPowerAndItsBeam) {
    // Deactivating a laser leaves its line visible, so the switch needs a second action that turns
    // the line renderer off.
    TestLevel level{{">..", "x@."},
                    {.legend = R"("x": {"template": "ElectricSwitch", "InteractableEvents": {"onInteract": [
        {"target": "Laser", "action": "Deactivate"},
        {"target": "Laser", "component": "LineRenderer", "action": "SetEnabled", "argument": false}]}})"}};
    level.Frames();
    Use(level);
    level.Walk("U");
    EXPECT_FALSE(level.Player().IsStunned());
    EXPECT_FALSE(level.First<engine::LineRenderer>().IsEnabled());
}

} // namespace
} // namespace game
