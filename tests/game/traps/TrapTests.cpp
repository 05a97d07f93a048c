/*
 * Covers the rules of grid traps: whom they affect and when, how far they push, how uses and
 * durations run out, and which cells lasers, gas and areas reach. A test draws a small plan, sets
 * up the trap through the legend, and walks the player by letters, each a turn. Since many effects
 * leave no trace on the board, the log of attempted pushes serves as the count of applications.
 * Trap, PlayerCell and BeamLength look into the current world, so they need a live TestLevel.
 */
#include <fmt/format.h>

#include "engine/graphics/LineRenderer.h"
#include "engine/graphics/ParticleEffect.h"
#include "game/TestLevel.h"
#include "game/days/DayManager.h"
#include "game/traps/GasPipeTrap.h"
#include "game/traps/LaserTrap.h"
#include "game/traps/TrapFootprint.h"
#include "game/turns/EntityStatus.h"
#include "game/turns/ReactiveTurnManager.h"
#include "game/ui/UIManager.h"
#include "support/SoundRecorder.h"

namespace game {
namespace {

using engine::Control;
using testing::ElementsAre;
using testing::IsEmpty;
using TrapSystem::GridTrapBase;

/// "x" stands for a trap of that class with these settings, and "+" for an object for it to wire to.
TestLevel::Extras With(std::string_view trapClass, std::string_view settings) {
    // Doubled braces are literal ones to fmt, so a LaserTrap without settings becomes "x":
    // {"LaserTrap": {}}.
    return {.legend = fmt::format(R"("x": {{"{}": {{{}}}}}, "+": {{"name": "Sign"}})", trapClass, settings),
            .objects = R"("GameAudio")"};
}

/// A harmless line, whose applications the log counts.
TestLevel::Extras Counting(std::string_view settings) {
    // A comma stands before the settings, so they must not be empty.
    return With("GridTrap", fmt::format(R"("effects": [{{"effectType": "Pushback", "pushOppositeToMovement": false}}],
                                           {})",
                                        settings));
}

int Applications(const TestLevel& level) {
    return level.Logged("Attempting to push");
}

GridTrapBase& Trap() {
    // Gives the first trap only; in a level with several it is not a way to pick one.
    return TestWorld::First<GridTrapBase>();
}

Cell PlayerCell() {
    return TestLevel::Player().LocalCoord();
}

float BeamLength() {
    const auto& points = TestWorld::First<engine::LineRenderer>().points;
    return glm::distance(points.front(), points.back());
}

TEST(Trap, StunsAndPushesBackAsFarAsThereIsRoom) {
    TestLevel level{">.....", //
                    "......", //
                    "....#.", //
                    "..@..."};
    level.Player().SetCurrentDirection(Direction::UP);
    level.Player().MoveTo({2, 2});
    level.Walk(".");
    // The step enters the beam at (2, 3), and the push goes two cells against it, to (2, 1).
    level.Player().TryMove(GridUtils::UP);
    EXPECT_EQ(PlayerCell(), (Cell{2, 1}));
    EXPECT_EQ(level.Player().GetEntityStatus()->StunnedTurnsRemaining(), 1);
    EXPECT_FALSE(level.Player().IsMovementLocked());

    // The first U only spends the stunned turn. The others lead to (4, 3) in the beam, where the
    // push down gets one cell far before the wall at (4, 1).
    level.Walk("UURRU");
    EXPECT_EQ(PlayerCell(), (Cell{4, 2}));
    EXPECT_EQ(level.Logged("[LaserTrap] Pushback blocked after 1 tile(s)"), 1);
}

// The trap pushes up into a wall, so the player stays put and only the handling of the lock is
// tested: the end of a push must not release a lock that the day's choice has set.
TEST(Trap, APushLeavesTheLockOfTheDaysChoiceInPlace) {
    TestLevel level{{"###", "x@.", "..."},
                    {.legend = R"("x": {"GridTrap": {"effects": [{"effectType": "Pushback",
                                   "pushOppositeToMovement": false, "customPushDirection": [0, 1]}]}})",
                     .objects = R"("Days", "Hud", "GameAudio")"}};
    SkillTree::DayManager::Instance()->EndDay();
    // No input of the player passes a turn now; a turn registered all the same applies the trap.
    ReactiveTurnSystem::RegisterPlayerActions(1);
    // The player's cell has free room to the right, so staying there shows that the lock holds.
    level.Press({Control::Right});
    EXPECT_EQ(Applications(level), 1);
    EXPECT_TRUE(level.Player().IsMovementLocked());
    EXPECT_EQ(PlayerCell(), (Cell{1, 1}));
    EXPECT_EQ(UIManager::Instance()->CurrentStateType(), UIStateType::AbilitySelection);
}

TEST(Trap, AffectsOncePerEntryAndNotOnItsOwnCell) {
    TestLevel level{{"x....", "@...."}, Counting(R"("uses": 0)")};
    // Steps onto the trap's own cell and waits there.
    level.Walk("U.");
    EXPECT_EQ(Applications(level), 0);
    // Enters the line at (1, 1), waits, and moves on within it: one stay, one application.
    level.Walk("R.R.");
    EXPECT_EQ(Applications(level), 1);
    // Leaving the line and coming back begins a new stay.
    level.Walk("DU");
    EXPECT_EQ(Applications(level), 2);
}

TEST(Trap, AffectsOneWhoStepsStraightBackInAfterBeingPushedOut) {
    TestLevel level{{"x@.", "..."}, With("GridTrap", R"("effects": [{"effectType": "Pushback"}])")};
    EXPECT_EQ(Applications(level), 0);
    // The passed turn brings the first application and the step back up the second, though no turn
    // lies between the push and the return. Each time the player ends below the line.
    level.Walk(".U");
    EXPECT_EQ(Applications(level), 2);
    EXPECT_EQ(PlayerCell(), (Cell{1, 0}));
}

TEST(Trap, ActivationAffectsThoseWhoseStayIsNew) {
    TestLevel level{{"x@.", "..."}, Counting(R"("requiresActivation": true)")};
    level.Walk(".");
    // The cells are marked even while the trap still waits to be activated.
    EXPECT_TRUE(level.Map().GetNode(1, 1).IsTrap());
    const auto applicationsAfterAPause = [&](std::string_view steps) {
        // On the first call the trap is not active yet, which leaves the one log line checked
        // below.
        Trap().Deactivate();
        level.Walk(steps);
        Trap().Activate();
        return Applications(level);
    };
    // Activation affects the player at once. After the next pause the same stay is not affected
    // again, but going out and in during a pause makes it new.
    EXPECT_EQ(applicationsAfterAPause("."), 1);
    EXPECT_EQ(level.Logged("[GridTrap] Trap is already deactivated"), 1);
    EXPECT_EQ(applicationsAfterAPause("."), 1);
    EXPECT_EQ(applicationsAfterAPause("DU"), 2);
}

// Each row starts a new level with the player right beside the trap, inside its line. One who
// cannot be stunned is spared by the plain trap but not by gas, while the dead are spared by both.
TEST(Trap, SparesOtherLayersTheDeadAndUnlessItIsGasTheUnstunnable) {
    struct Case {
        const char* trap;
        const char* status;
        bool dead;
        int applications;
    };
    for (const Case& row :
         {Case{R"("GridTrap": {})", "", false, 1}, Case{R"("GridTrap": {"affectedLayers": ["Enemy"]})", "", false, 0},
          Case{R"("GridTrap": {})", "", true, 0}, Case{R"("GridTrap": {})", R"("isStunnable": false)", false, 0},
          Case{R"("GasPipeTrap": {"startActive": true})", R"("isStunnable": false)", false, 1},
          Case{R"("GasPipeTrap": {"startActive": true})", "", true, 0}}) {
        SCOPED_TRACE(fmt::format("{} {} {}", row.trap, row.status, row.dead));
        TestLevel level{{"xp."},
                        {.legend = fmt::format(R"("x": {{{}}}, "p": {{"template": "Player", "PlayerStatus": {{{}}}}})",
                                               row.trap, row.status)}};
        // Has to happen before the first frame, or the trap could act on the living player.
        if (row.dead) {
            level.Player().GetEntityStatus()->Die();
        }
        level.Frames();
        level.Walk(".");
        EXPECT_EQ(Applications(level), row.applications);
    }
}

TEST(Trap, RaisesItsWiresAtTheLastUseAndGoesOn) {
    TestLevel level{{"x..", "+@."}, Counting(R"("uses": 2,
        "onEffectUsesLost": [{"target": "Sign", "action": "SetActive", "argument": false}])")};
    // Each UD goes into the line and out again, which is one application.
    level.Walk("UD");
    EXPECT_TRUE(level.Named("Sign").IsActive());
    level.Walk("UD");
    EXPECT_FALSE(level.Named("Sign").IsActive());

    // Switched on again by hand, to show that later applications do not raise the event once more.
    level.Named("Sign").SetActive(true);
    level.Walk("UDUD");
    EXPECT_EQ(Applications(level), 4);
    EXPECT_TRUE(level.Named("Sign").IsActive());
}

TEST(Trap, ExpiresSoManyActionsAfterItsFirstApplication) {
    TestLevel level{{"x..", "+@."}, Counting(R"("effectDurationTurns": 3, "autoDeactivateAfterDuration": true,
        "onEffectDurationExpired": [{"target": "Sign", "action": "SetActive", "argument": false}])")};
    // The four waiting turns do not count, as nothing has been affected yet. Entering starts the
    // count at 3, and that action and the step out each take one off: 3 - 2 = 1.
    level.Walk("....UD");
    EXPECT_EQ(Trap().CurrentDurationCounter(), 1);
    EXPECT_TRUE(level.Named("Sign").IsActive());

    level.Walk(".");
    EXPECT_FALSE(level.Named("Sign").IsActive());
    EXPECT_FALSE(Trap().IsActivated());

    Trap().Activate();
    level.Walk("U");
    // After expiry and a new activation the count starts over: 3 less the entering action.
    EXPECT_EQ(Trap().CurrentDurationCounter(), 2);
}

TEST(Trap, TrapsThatPushIntoOneAnotherComeToRest) {
    // A trap facing down that pushes one cell sideways: 1 for right, -1 for left.
    const auto pushing = [](char symbol, int direction) {
        return fmt::format(R"("{}": {{"GridTrap": {{"trapDirection": [0, -1], "effects": [{{"effectType": "Pushback",
            "pushbackTiles": 1, "pushOppositeToMovement": false, "customPushDirection": [{}, 0]}}]}}}})",
                           symbol, direction);
    };
    TestLevel level{{".12.", "@..."}, {.legend = pushing('1', 1) + "," + pushing('2', -1)}};
    // The first trap pushes the player from (1, 0) to (2, 0), the second pushes back, and there it
    // must stop. Otherwise the two would push forever.
    level.Walk("R");
    const int applications = Applications(level);
    level.Walk("...");
    EXPECT_EQ(applications, 2);
    EXPECT_EQ(Applications(level), applications);
}

TEST(Trap, FacingLasersShareTheirCellsAndNeverRenewAStun) {
    TestLevel level{">...<", //
                    "..@..", //
                    ".....", //
                    "....."};
    // Both beams cover the entered cell, but only one stun and one push of two cells may come of
    // it.
    level.Walk("U");
    EXPECT_EQ(PlayerCell(), (Cell{2, 1}));
    EXPECT_EQ(level.Logged("[LaserTrap] Stunned"), 1);
}

TEST(Trap, AnAreaSkipsWallsAndItsMarksMoveAndGoWithIt) {
    TestLevel level{"#....", //
                    "T...."};
    const auto marks = [&] { return std::ranges::count_if(level.Map().Nodes(), &Node::IsTrap); };
    EXPECT_THAT(Trap().GetCoveredTiles(), ElementsAre(Cell{1, 0}, Cell{1, 1}));
    // The two covered cells and the trap's own, which GetCoveredTiles leaves out.
    EXPECT_EQ(marks(), 3);

    Trap().Object().SetPosition(level.Map().GridToWorld(3, 0));
    // Moving the object is not enough; this call moves the marks. In the bottom row, away from the
    // sides, the area takes 3 * 2 = 6 cells, and none of the old marks may remain.
    Trap().RefreshGridPosition();
    EXPECT_EQ(marks(), 6);

    Trap().Object().Destroy();
    // The marks are checked only after a frame has passed since the destruction.
    level.Frames();
    EXPECT_EQ(marks(), 0);
}

TEST(Trap, ShowsAsSoonAsAnyOfItsCellsIsSeen) {
    TestLevel level{"g.......@"};
    const auto isHidden = [&] { return Trap().Object().FindChild("Model")->Layer() == engine::FindLayer("Hidden"); };
    level.Walk(".");
    EXPECT_TRUE(isHidden());
    // Neither the player nor the trap has moved; the gas has spread a cell closer, and that brings
    // the whole model into view.
    level.Walk(".");
    EXPECT_FALSE(isHidden());
}

TEST(Laser, BeamEndsAtWhatCutsIt) {
    struct Case {
        const char* plan;
        const char* settings;
        std::size_t covered;
        float length;
    };
    // The beam starts at the centre of its cell, x = 0.5. Five open cells give a length of 5, and
    // a wall or map edge at x = 3 gives 3 - 0.5 = 2.5. A door does not cut it. Without the blocker
    // check the beam keeps its full 5, while the covered cells still end with the map.
    for (const Case& row : {Case{"x.......", "", 5, 5.0f}, Case{"x..#....", "", 2, 2.5f}, Case{"x..D....", "", 5, 5.0f},
                            Case{"x..", "", 2, 2.5f}, Case{"x.#.", R"("checkForBlockers": false)", 3, 5.0f}}) {
        SCOPED_TRACE(fmt::format("{} {}", row.plan, row.settings));
        TestLevel level{{row.plan}, With("LaserTrap", row.settings)};
        EXPECT_EQ(Trap().GetCoveredTiles().size(), row.covered);
        EXPECT_FLOAT_EQ(BeamLength(), row.length);
        EXPECT_THAT(level.First<engine::LineRenderer>().points.front(), IsNear({0.5f, 0.5f, 0.5f}));
    }
}

TEST(Laser, DeactivatedItKeepsItsBeamAndLosesItsFootprint) {
    TestLevel level{">..", ".@."};
    const auto footprintEnd = [&] { return level.First<TrapFootprint>().WorldBounds().max.x; };
    EXPECT_NEAR(footprintEnd(), 3.0f, 0.1f);

    Trap().Deactivate();
    level.Walk("U");
    EXPECT_FALSE(level.Player().IsStunned());
    EXPECT_FLOAT_EQ(BeamLength(), 2.5f);
    // What remains lies within the trap's own cell.
    EXPECT_LT(footprintEnd(), 1.0f);
}

TEST(Gas, ReachChangesByOneWithEachAction) {
    struct Case {
        const char* plan;
        const char* settings;
        const char* reaches;
    };
    // Each digit is the number of covered cells before a turn. Gas stops at a wall even without
    // the blocker check. Going back and forth it shrinks to 0 and grows again, unless the cycle
    // does not loop.
    for (const Case& row : {Case{"x....", R"("backAndForth": false)", "12333333"},
                            Case{"x..#.", R"("checkForBlockers": false)", "12222222"},
                            Case{"x....", R"("backAndForth": true)", "12321012"},
                            Case{"x....", R"("backAndForth": true, "loopCycle": false)", "12321000"}}) {
        TestLevel level{
            {row.plan},
            With("GasPipeTrap", fmt::format(R"("startActive": true, "trapLengthInTiles": 3, {})", row.settings))};
        std::string reaches;
        for (; reaches.size() < 8; level.Walk(".")) {
            reaches += std::to_string(Trap().GetCoveredTiles().size());
        }
        EXPECT_EQ(reaches, row.reaches) << row.settings;
        // Two zeros at the end mean that the single cycle is over, and then the trap must have
        // switched itself off.
        EXPECT_EQ(Trap().IsActivated(), !reaches.ends_with("00"));
        EXPECT_EQ(level.Logged("already"), 0);
        // Gas does not mark its cells on the map, even where it covers them.
        EXPECT_FALSE(level.Map().GetNode(1, 0).IsTrap());
    }
}

TEST(Gas, StrikesOneActionAfterArrivingAndThenSpreadsAnExtraStep) {
    TestLevel level{{"x.@...."}, With("GasPipeTrap", R"("startActive": true)")};
    level.Frames();
    // The cloud grows from one cell to two and reaches the player, who is struck only on the next
    // action. That action adds the usual cell and one more: 2 + 1 + 1 = 4.
    level.Walk(".");
    EXPECT_FALSE(level.Player().IsStunned());
    level.Walk(".");
    EXPECT_TRUE(level.Player().IsStunned());
    EXPECT_EQ(Trap().GetCoveredTiles().size(), 4U);
}

TEST(Gas, ToggleStartsAndStopsCloudAndSound) {
    TestLevel level{{".", ".", ".", "x"},
                    With("GasPipeTrap", R"("requiresActivation": true, "trapDirection": [0, 1])")};
    // Set up before the first toggle, so that the start of the leak is recorded.
    SoundRecorder sounds;
    auto& gas = level.First<GasPipeTrap>();
    const auto& cloud = level.First<engine::ParticleEffect>();
    level.Walk(".");
    EXPECT_FALSE(cloud.IsPlaying());

    gas.ToggleTrap();
    EXPECT_TRUE(cloud.IsPlaying());
    level.Walk("..");
    EXPECT_THAT(sounds.Starts("gasLeak"), ElementsAre(IsNear({0.5f, 0.5f, 0.5f})));
    EXPECT_FLOAT_EQ(cloud.rate, 20.0f);
    // With a length of 2 around z = 1.5, the cloud runs from the trap's centre at 0.5 to 2.5.
    EXPECT_THAT(cloud.emitterSize, IsNear({1.0f, 0.5f, 2.0f}));
    EXPECT_THAT(cloud.Object().ToWorld(cloud.emitterPosition), IsNear({0.5f, 0.5f, 1.5f}));

    gas.ToggleTrap();
    level.Walk(".");
    EXPECT_FALSE(cloud.IsPlaying());
    EXPECT_THAT(gas.GetCoveredTiles(), IsEmpty());
    // The same voice is told to release by a parameter.
    EXPECT_THAT(sounds.VoiceOf("gasLeak").parameters, ElementsAre(testing::Pair("gasRelease", 1)));
}

} // namespace
} // namespace game
