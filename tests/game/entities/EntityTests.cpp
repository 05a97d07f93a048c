/*
 * Checks how characters, doors and tweens behave over time, above all which changes take effect at
 * once and which wait for a glide or an animation. The rules, such as coordinates, cell marks and
 * action counts, are read right after a call, and the drawn positions after time has passed. The
 * Tweens fixture drives the movement system on two bare objects, while most other tests draw a
 * small level as text, in which "@" is the player, and steer it with Walk. Settle lets pending
 * movement and reactions finish before the next expectation.
 */
#include "engine/core/Clock.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/Schema.h"
#include "game/TestLevel.h"
#include "game/entities/GridDoor.h"
#include "game/entities/GridMovementSystem.h"
#include "game/entities/Instigator.h"
#include "game/entities/ReactiveGridEntity.h"
#include "game/turns/EnemyStatus.h"
#include "game/turns/GameStateManager.h"
#include "game/turns/ReactiveTurnManager.h"

namespace game {
namespace {

using GridMovement::EaseType;
using GridMovement::GridMovementSystem;

// Counts its reactions and does nothing else, so a test can tell a reaction that is owed from one
// that has taken place. The legend of the reaction test creates it by its type name.
struct Reactor : ReactiveGridEntity {
    void ReactToPlayerAction() override { ++reactions; }
    int reactions = 0;
};
ENGINE_COMPONENT(Reactor);

struct Tweens : testing::Test {
    Tweens() { world.Frames(); }

    TestWorld world{R"({"name": "A"}, {"name": "B"})"};
    GridMovementSystem& tweens = *GridMovementSystem::Instance();
    // The pointers are looked up in the world, which therefore has to be declared before them.
    engine::SceneObject* a = &world.Named("A");
    engine::SceneObject* b = &world.Named("B");
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(Tweens, FollowTheirEasing) {
    // A quarter of the way through 32 units: linear gives 0.25 * 32 = 8, ease in 0.25² * 32 = 2,
    // ease out (1 - 0.75²) * 32 = 14, and ease in and out (3 * 0.25² - 2 * 0.25³) * 32 = 5.
    const std::pair<EaseType, float> atAQuarter[] = {
        {EaseType::Linear, 8.0f}, {EaseType::EaseInOut, 5.0f}, {EaseType::EaseIn, 2.0f}, {EaseType::EaseOut, 14.0f}};
    for (const auto& [ease, x] : atAQuarter) {
        tweens.StartMovement(a, {}, {32, 0, 0}, {1.0f, ease, count});
        world.Frames(1, 0.25f);
        EXPECT_FLOAT_EQ(a->Position().x, x);
    }
    world.Wait(1.0f);
    EXPECT_EQ(completions, 1) << "each start cancels the glide before it";
}

TEST_F(Tweens, APairMovesInLockstepAndIsCancelledByEither) {
    tweens.StartPairedMovement(a, {}, {2, 0, 0}, b, {}, {0, 4, 0}, {1.0f, EaseType::Linear, count});
    world.Frames(1, 0.5f);
    // Halfway, a stands at x = 1 and b at y = 2. Cancelling b freezes both there, and the shared
    // completion is not called.
    tweens.CancelMovement(b);
    world.Wait(1.0f);
    EXPECT_THAT(a->Position() + b->Position(), IsNear({1, 2, 0}));
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweens, APathEndsOnceAlsoWhenItsWalkerIsDestroyed) {
    tweens.StartPathMovement(a, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, 0.2f, count);
    tweens.StartPathMovement(b, {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, 0.2f, count);
    b->Destroy();
    // The 0.2 s apply to each leg, so a needs 0.4 s for its two. At 0.35 s the one completion is
    // that of the destroyed b, and at 0.45 s a has added its own.
    world.Wait(0.35f);
    EXPECT_EQ(completions, 1);
    world.Wait(0.1f);
    EXPECT_EQ(completions, 2);
    EXPECT_THAT(a->Position(), IsNear({1, 0, 1}));
}

TEST_F(Tweens, OnlyAnInstantOneEndsWhileTimeStandsStill) {
    engine::Clock::Get().SetTimeScale(0.0f);
    // A duration of 0 needs no time to pass, so it ends even at a time scale of 0, whereas the 0.3
    // s of the other never elapse.
    tweens.StartMovement(a, {}, {1, 0, 0}, {0.0f});
    tweens.StartMovement(b, {}, {1, 0, 0}, {0.3f});
    world.Wait(1.0f);
    EXPECT_FALSE(tweens.IsMoving(a));
    EXPECT_TRUE(tweens.IsMoving(b));
}

TEST(Step, TheRulesChangeAtOnceAndTheGlideFollowsAlsoToTheWorldOrigin) {
    TestLevel level{".@#"};
    // The shift by half a cell puts the centre of cell (0, 0) on the world origin. A glide must
    // accept that point as a goal like any other.
    level.Named("Grid").SetPosition({-0.5f, 0, -0.5f});
    level.Named("Player").SetPosition({1, 0, 0});
    level.Player().MoveInDirection(Direction::LEFT);
    EXPECT_EQ(level.Player().LocalCoord(), (Cell{0, 0}));
    EXPECT_TRUE(level.Map().IsOccupied({0, 0}));
    EXPECT_EQ(level.Named("Player").Position().x, 1.0f);
    level.Wait(0.35f);
    EXPECT_THAT(level.Named("Player").Position(), IsNear({0, 0, 0}));

    // The first L leaves the grid and the last R meets the wall. Neither counts as an action, so
    // the total of 2 is the step before and the one R that succeeds.
    level.Walk("LRR");
    EXPECT_EQ(level.ActionCount(), 2);
    EXPECT_FALSE(level.Map().IsOccupied({0, 0}));
    EXPECT_EQ(level.Logged("Player: (-1, 0) out of bounds"), 1);
    EXPECT_EQ(level.Logged("Player: (2, 0) is occupied"), 1);
}

TEST(Step, OneAskedForInTheFrameInWhichTheLastGlideEndsIsStillShown) {
    TestLevel level{{"@.."}, {.objects = R"({"name": "Shover"})"}};
    level.Player().TryMove(GridUtils::RIGHT);
    level.Frames();
    // The step is requested from within a completion callback, while the movement system is still
    // ending glides. It must get a glide of its own, or the player would be drawn short of cell 2.
    GridMovementSystem::Instance()->StartMovement(&level.Named("Shover"), {}, {},
                                                  {.onComplete = [&] { level.Player().TryMove(GridUtils::RIGHT); }});
    level.Frames(1, 0.3f);
    level.Settle();
    EXPECT_THAT(level.Named("Player").Position(), IsNear(level.Map().GridToWorld(2, 0)));
}

TEST(Step, WallsAndClosedDoorsStayOccupiedWhoeverLeavesThem) {
    TestLevel level{{"@D#."},
                    {.objects = R"({"name": "Sign", "cell": [2, 0], "GridWeapon": {"occupiesTile": false}})"}};
    // MoveTo enters occupied cells too. Leaving a cell normally clears its mark, which must not
    // happen to the door at 1 or the wall at 2; nor may destroying the sign, which takes no cell,
    // free the wall.
    for (const int x : {1, 2, 3}) {
        level.Player().MoveTo({x, 0});
    }
    level.Named("Sign").Destroy();
    level.Frames();
    EXPECT_TRUE(level.Map().IsOccupied({1, 0}));
    EXPECT_TRUE(level.Map().IsOccupied({2, 0}));
}

TEST(Start, WhatTakesNoCellLeavesTheMarksOfWhatSharesItWhicheverComesFirst) {
    // A stop or a weapon leaves the cell flagged as the thing alone would, in whichever order the file lists them.
    const auto flags = [](const std::string& objects) {
        TestLevel level{{"@.."}, {.objects = objects}};
        // The level ends with this function, so the flags are returned as a plain number.
        return int{level.Map().GetNode(1, 0).Bitmask()};
    };
    for (const char* thing : {"Barrel", "Crate", "DoorSwitch", "Terminal"}) {
        const std::string alone = fmt::format(R"({{"template": "{}", "cell": [1, 0]}})", thing);
        const int marked = flags(alone);
        // The shift binds tighter than the "&", so this tests one bit. Without a mark to lose, the
        // comparisons below would prove nothing.
        ASSERT_TRUE(marked & 1 << Node::OccupiedBit) << thing;
        for (const char* sharer : {"Waypoint", "Destination", "Weapon"}) {
            const std::string other = fmt::format(R"({{"template": "{}", "cell": [1, 0]}})", sharer);
            EXPECT_EQ(flags(fmt::format("{}, {}", alone, other)), marked) << sharer << " after " << thing;
            EXPECT_EQ(flags(fmt::format("{}, {}", other, alone)), marked) << sharer << " before " << thing;
        }
    }
}

TEST(Step, AStunnedPlayerSpendsItsAttemptsAndALockedOneOnlyTurns) {
    TestLevel level{"@.."};
    // The first two attempts use up the stun and the third moves the player, yet all three count
    // as actions. A locked player turns to the left but adds no action.
    level.Player().GetEntityStatus()->Stun(2);
    level.Walk("RRR");
    EXPECT_EQ(level.Player().LocalCoord(), (Cell{1, 0}));
    EXPECT_EQ(level.ActionCount(), 3);
    level.Player().LockMovement();
    level.Walk("L");
    EXPECT_EQ(level.Player().CurrentDirection(), Direction::LEFT);
    EXPECT_EQ(level.ActionCount(), 3);
}

TEST(Reaction, ComesOncePerActionAlsoIfStunnedMeanwhileButNotIfKilled) {
    TestLevel level{{"@r"}, {.legend = R"("r": {"Reactor": {}, "EnemyStatus": {}})"}};
    auto& reactor = level.First<Reactor>();
    // The two reactions are owed from here on and take place later, so a stun that arrives in
    // between does not cancel them.
    ReactiveTurnSystem::RegisterPlayerActions(2);
    reactor.GetEntityStatus()->Stun(2);
    EXPECT_EQ(reactor.reactions, 0);
    level.Settle();
    EXPECT_EQ(reactor.reactions, 2);

    level.Walk("...");
    EXPECT_EQ(reactor.reactions, 3) << "two actions went to the stun";
    // Death, unlike a stun, drops the reaction that is still owed.
    ReactiveTurnSystem::RegisterPlayerActions(1);
    reactor.GetEntityStatus()->Die();
    level.Settle();
    EXPECT_EQ(reactor.reactions, 3);
}

TEST(Status, CrewDieOnceAtTheirAnimationsEventOrWhenAskedAgain) {
    for (const int requests : {1, 2}) {
        TestWorld world{R"({"EnemyStatus": {}, "children": ["CrewModel"]})"};
        auto& status = world.First<StatusSystem::EnemyStatus>();
        int deaths = 0;
        status.OnDeath.Add(&world, [&] { ++deaths; });
        for (int request = 0; request < requests; ++request) {
            status.Die();
        }
        // One request waits for the event in the animation, so no death is counted yet. A second
        // request brings the death on at once, and the event that follows must not count it again.
        EXPECT_EQ(deaths, requests - 1);
        world.Wait(3.0f);
        EXPECT_EQ(deaths, 1);
    }
}

TEST(Status, TheLossIsDeclaredOnceAndStopsThePlayer) {
    TestLevel level{"@."};
    int losses = 0;
    GameState::GameStateManager::OnPlayerLose.Add(&level, [&] { ++losses; });
    level.Player().GetEntityStatus()->Die();
    level.Player().GetEntityStatus()->Die();
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(level.Player().IsMovementLocked());
}

TEST(Door, FreesItsCellAtOnceAndIgnoresRequestsWhileSliding) {
    TestLevel level{"@D"};
    auto& door = level.First<GridDoor>();
    EXPECT_TRUE(level.Map().GetNode(1, 0).BlocksVision());
    door.Toggle();
    EXPECT_EQ(level.Map().GetNode(1, 0).Bitmask(), 0);
    // This request comes while the door is still opening, so it is dropped. The cell is already
    // free, but IsClosed changes only when the slide has ended.
    door.Close();
    EXPECT_TRUE(door.IsClosed());
    level.Settle();
    EXPECT_FALSE(door.IsClosed());
    EXPECT_LT(door.Object().Position().y, 0.0f);
}

TEST(Door, OpeningLeavesItsCellToWhoeverIsInTheDoorway) {
    TestLevel level{"@D."};
    level.First<GridDoor>().Open();
    // The player steps into the doorway before the door has finished opening. The end of the
    // opening must not clear the mark that now belongs to the player.
    level.Walk("R");
    EXPECT_TRUE(level.Map().IsOccupied({1, 0}));
    level.Walk("R");
    EXPECT_FALSE(level.Map().IsOccupied({1, 0}));
}

TEST(Door, ShutsAtOnceForCrewAndOnlyAfterItsAnimationForThePlayer) {
    for (const bool byPlayer : {false, true}) {
        TestLevel level{{"@d"}, {.legend = R"("d": {"template": "Door", "GridDoor": {"isClosed": false}})"}};
        EXPECT_TRUE(level.Map().ValidMove({1, 0}));
        // The instigator is not passed to Close; it only has to be alive during the call. With the
        // player as instigator the cell stays open until the animation ends, and with null it
        // shuts at once.
        const Instigator instigator{byPlayer ? &level.Named("Player") : nullptr};
        level.First<GridDoor>().Close();
        EXPECT_EQ(level.Map().ValidMove({1, 0}), byPlayer);
        level.Settle();
        EXPECT_FALSE(level.Map().ValidMove({1, 0}));
    }
}

TEST(Reloading, LeavesNoListenerTweenOrSingletonOfTheOldScene) {
    TestLevel level{"@.."};
    // Taken before the first reload, this count is the baseline: a listener left behind would
    // raise it with each load.
    const int listeners = ReactiveTurnSystem::ReactiveTurnManager::Instance()->OnPlayerAction.ListenerCount();
    for (int load = 0; load < 5; ++load) {
        const engine::Ref<GridCharacterController> old = &level.Player();
        // The step leaves a glide under way when the scene is replaced.
        old->MoveInDirection(Direction::RIGHT);
        engine::SceneDirector::Get().RequestReload();
        level.Frames(3);
        // The reference must turn false once its object is gone, so the player is fetched anew
        // below.
        EXPECT_FALSE(old);
        EXPECT_EQ(GridCharacterController::Instance(), &level.Player());
        EXPECT_EQ(GridMovementSystem::Instance()->ActiveMovementCount(), 0);
        EXPECT_EQ(ReactiveTurnSystem::ReactiveTurnManager::Instance()->OnPlayerAction.ListenerCount(), listeners);
    }
}

} // namespace
} // namespace game
