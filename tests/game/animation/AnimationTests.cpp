/*
 * Drives animation controllers through simulated frames and checks when callbacks run and which
 * state the animator settles in. The shared fixture loads one crew model and one monster model,
 * and its two helpers fire triggers singly or in random bursts and account for the callbacks that
 * come back. A trigger call is followed by frames of the test world, because callbacks come while
 * these run. The later tests build small worlds of their own for a door, a controller without an
 * animator and the event dispatcher.
 */
#include <map>

#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "game/animation/AnimationEventDispatcher.h"
#include "game/animation/EnemyAnimationController.h"
#include "game/animation/PlayerAnimationController.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using testing::ElementsAre;
using Type = AnimationInteractionType;
using Monster = PlayerAnimationController;
using Crew = EnemyAnimationController;

template <class Controller>
using Triggers = std::vector<void (Controller::*)(AnimationController::Callback)>;

const Triggers<Monster> MonsterTriggers{
    &Monster::TriggerPush,      &Monster::TriggerGrabObject,  &Monster::TriggerGrabEnemy,     &Monster::TriggerRelease,
    &Monster::TriggerPickup,    &Monster::TriggerDrop,        &Monster::TriggerKill,          &Monster::TriggerOpenDoor,
    &Monster::TriggerCloseDoor, &Monster::TriggerPressButton, &Monster::TriggerUnpressButton, &Monster::TriggerJump};
const Triggers<Crew> CrewTriggers{&Crew::TriggerStun,         &Crew::TriggerUnstun,  &Crew::TriggerAttack,
                                  &Crew::TriggerGrabEnemy,    &Crew::TriggerRelease, &Crew::TriggerBeingGrabbed,
                                  &Crew::TriggerBeingReleased};

struct AnimationBridge : testing::Test {
    /// Fires bursts of random triggers at random gaps. The last callback of each type has to run, and before the
    /// controller says that it has finished.
    template <class Controller>
    void PileUp(
        Controller& controller, const Triggers<Controller>& triggers, const std::function<void()>& check = [] {}) {
        // The short frames let triggers pile up inside one interaction, while the 5 s frame runs
        // past the end of several.
        constexpr std::array FrameTimes{1.0f / 144, 1.0f / 60, 1.0f / 30, 0.2f, 5.0f};
        engine::Random random{7};
        std::map<int, int> owed;
        for (int step = 0; step < 3000; ++step) {
            // Below(6) gives 0 to 5, so the burst counts from -2 to 3; half of these values fire
            // nothing and let earlier triggers play out.
            for (int burst = random.Below(6) - 2; burst > 0; --burst) {
                const int kind = random.Below(static_cast<int>(triggers.size()));
                // A later call of the same kind overwrites the step. Fired at step 4 and again at
                // 6, the entry says 6, and a callback from step 4 that still ran would fail the
                // comparison below.
                owed[kind] = step;
                (controller.*triggers.at(kind))([&owed, kind, step] {
                    EXPECT_EQ(owed.at(kind), step);
                    owed.erase(kind);
                });
            }

            world.Frames(1, FrameTimes.at(random.Below(FrameTimes.size())));
            // Idle with an entry left would mean a dropped callback. Playing with nothing owed is
            // fine, as an interaction goes on after its callback.
            ASSERT_TRUE(controller.IsPlayingInteraction() || owed.empty()) << step;

            check();
        }
        world.Frames(1, 10.0f);
        EXPECT_FALSE(controller.IsPlayingInteraction());
        EXPECT_THAT(owed, testing::IsEmpty());
    }

    template <class Controller>
    void ExpectEachIsBrief(Controller& controller, const Triggers<Controller>& triggers) {
        for (const auto trigger : triggers) {
            // Adding the flag counts a callback only if the interaction still plays when it runs;
            // one that came after the end would add 0 and fail the last check.
            int calls = 0;
            (controller.*trigger)([&] { calls += controller.IsPlayingInteraction(); });
            world.Frames(2);
            EXPECT_EQ(calls, 0);
            EXPECT_TRUE(world.RunUntil([&] { return !controller.IsPlayingInteraction(); }, 0.6f));
            EXPECT_EQ(calls, 1);
        }
    }

    // Declared before the references below, which are looked up in it, because members are
    // initialised in order of declaration.
    TestWorld world{R"("CrewModel",
        {"template": "MonsterModel", "PlayerAnimationController": {"rotationSpeed": 10, "blendDampTime": 0.1}})"};
    Monster& monster = world.First<Monster>();
    Crew& crew = world.First<Crew>();
    engine::Animator& monsterAnimator = world.Named<engine::Animator>("MonsterModel");
    engine::Animator& crewAnimator = world.Named<engine::Animator>("CrewModel");
};

TEST_F(AnimationBridge, EveryInteractionCallsBackOnceWhileItPlaysAndIsBrief) {
    ExpectEachIsBrief(monster, MonsterTriggers);
    ExpectEachIsBrief(crew, CrewTriggers);
    ExpectEachIsBrief(crew, {&Crew::TriggerDie});
    ExpectEachIsBrief(crew, CrewTriggers);
}

TEST_F(AnimationBridge, TriggersThatPileUpLoseNoCallbackAndNeverStick) {
    PileUp(monster, MonsterTriggers);
    PileUp(crew, CrewTriggers);
}

TEST_F(AnimationBridge, NothingInterruptsADeathAndTheDeadStayDown) {
    int deaths = 0;
    crew.TriggerStun();
    // Both deaths are asked for before a frame has run. The first adds 1 and the second would add
    // 10, so a count of 1 shows that the earlier callback is kept, whereas a repeated push keeps
    // the later one.
    crew.TriggerDie([&] { ++deaths; });
    crew.TriggerDie([&] { deaths += 10; });
    crew.TriggerUnstun();
    ASSERT_TRUE(world.RunUntil([&] { return crewAnimator.StateName() == "Die"; }));
    crew.TriggerStun();
    world.Wait(0.55f);
    EXPECT_EQ(crewAnimator.StateName(), "Die");
    EXPECT_EQ(deaths, 1);

    world.Wait(0.2f);
    const engine::SceneObject& body = *crew.Object().FindChild("Body");
    // WorldUp turned by the body's rotation has a y of 1 when upright and 0 when lying flat; below
    // 0.6 the body leans by more than 53 degrees.
    PileUp(crew, CrewTriggers, [&] { EXPECT_LT((body.Rotation() * engine::WorldUp).y, 0.6f); });
    EXPECT_EQ(deaths, 1);
}

TEST_F(AnimationBridge, ACallbackMayTriggerItsOwnTypeAndOnlyTheLastEndCompletes) {
    std::vector<std::string> story;
    monster.OnInteractionAnimationComplete.Add(&world, [&](Type) { story.emplace_back("complete"); });
    monster.TriggerPush([&] { story.emplace_back("replaced"); });
    monster.TriggerPush([&] {
        story.emplace_back("first");
        // A controller that cleared its stored callback after running it, and not before, would
        // lose this one.
        monster.TriggerPush([&] { story.emplace_back("second"); });
    });
    world.Frames(1, 3.0f);
    EXPECT_THAT(story, ElementsAre("first", "second", "complete"));
}

TEST_F(AnimationBridge, ThePoseFollowsWhatIsHeldAndSuffered) {
    const auto settled = [&](const engine::Animator& animator) {
        world.Frames(1, 3.0f);
        return animator.StateName();
    };
    monster.TriggerGrabEnemy();
    EXPECT_TRUE(monster.IsGrabbingEnemy());
    // The controller's own flag changes with the call, while the animator's bool follows later.
    EXPECT_FALSE(monsterAnimator.GetBool("isGrabbingEnemy"));
    EXPECT_EQ(settled(monsterAnimator), "Maul");
    monster.TriggerGrabEnemy();
    monster.TriggerRelease();
    EXPECT_EQ(settled(monsterAnimator), "Roam");
    monster.TriggerGrabObject();
    EXPECT_EQ(settled(monsterAnimator), "Drag");
    monster.TriggerRelease();
    monster.TriggerPickup();
    EXPECT_EQ(settled(monsterAnimator), "Carry");

    crew.TriggerGrabEnemy();
    EXPECT_EQ(settled(crewAnimator), "Carry");
    // From here on a state is set on top of the last without undoing it: Stunned hides Carry, Dead
    // hides Stunned and Dragged hides Dead.
    crew.SetStunnedImmediate(true);
    EXPECT_EQ(settled(crewAnimator), "Stunned");
    crew.SetDeadImmediate();
    EXPECT_EQ(settled(crewAnimator), "Dead");
    crew.TriggerBeingGrabbed();
    EXPECT_EQ(settled(crewAnimator), "Dragged");
}

TEST_F(AnimationBridge, TurnsAndBlendsInGameTime) {
    monster.SetDirection(engine::Cell{3, 0});
    // A zero direction leaves the one set before it in force.
    monster.SetDirection(engine::Cell{0, 0});
    monster.SetWalking(true);
    world.Frames(1, 0.05f);
    // A rotation speed of 10 times 0.05 s gives 0.5, so the quarter turn from +z to +x stands at
    // 45 degrees.
    const glm::vec3 halfWay{0.7071f, 0.0f, 0.7071f};
    EXPECT_THAT(monster.Object().Forward(), IsNear(halfWay));
    // Damped smoothing over 0.1 s: omega is 2 / 0.1 = 20 and x is 20 * 0.05 = 1, so the decay is 1
    // / (1 + 1 + 0.48 + 0.235) = 1 / 2.715. Starting at rest from 0, the gap left to 1 is (1 + 1)
    // / 2.715.
    EXPECT_NEAR(monsterAnimator.GetFloat("Speed"), 1.0f - 2.0f / 2.715f, 1e-5f);

    engine::Clock::Get().SetTimeScale(0.0f);
    world.Frames(10);
    EXPECT_THAT(monster.Object().Forward(), IsNear(halfWay));

    engine::Clock::Get().SetTimeScale(1.0f);
    world.Frames(1, 4.0f);
    EXPECT_THAT(monster.Object().Forward(), IsNear(engine::WorldRight));
    world.Wait(1.0f);
    EXPECT_EQ(monsterAnimator.GetFloat("Speed"), 1.0f);
}

TEST(ExitDoor, SlidesOpenAndShutWithItsBool) {
    TestWorld world{R"("ExitDoor")"};
    for (const bool isOpen : {true, false}) {
        world.First<engine::Animator>().SetBool("IsOpen", isOpen);
        world.Wait(0.5f);
        const float gap = world.Named("RightLeaf").Position().x - world.Named("LeftLeaf").Position().x;
        EXPECT_NEAR(gap, isOpen ? 0.8f : 0.0f, 0.05f);
    }
}

TEST(AnimationControllerWithoutAnimator, ComplainsEachTimeAndDoesNothing) {
    TestWorld world{R"({"name": "Bare", "AnimationController": {}})"};
    auto& controller = world.First<AnimationController>();
    controller.TriggerPickup([] { FAIL(); });
    controller.SetWalking(true);
    controller.OnAnimationEventTriggered(Type::Pickup);
    EXPECT_FALSE(controller.IsPlayingInteraction() || controller.IsCarrying() || controller.IsWalking());
    EXPECT_THAT(world.TakeErrors(), testing::AllOf(testing::SizeIs(3), testing::Each(testing::EndsWith("Bare"))));
}

TEST(EventDispatcher, ReportsOnceOrOnEveryUpdatePastTheActionPoint) {
    // Eight updates of 0.25 s follow. By default one entry into the state gives one report; with
    // fireOncePerEntry off, four of the eight updates report; without an interactionType none
    // does.
    for (const auto& [settings, expected] : {std::pair{R"({"interactionType": "Kill"})", 1},
                                             {R"({"interactionType": "Kill", "fireOncePerEntry": false})", 4},
                                             {"{}", 0}}) {
        TestWorld world{std::string{R"({"Animator": {"machine": {"states": {
            "Loop": {"clip": {"loops": true}, "behaviours": {"AnimationEventDispatcher": )"} +
                        settings + "}}}}}}"};
        int reports = 0;
        AnimationEventDispatcher::OnInteractionEvent.Add(&world, [&](Type) { ++reports; });
        world.Frames(8, 0.25f);
        EXPECT_EQ(reports, expected) << settings;
    }
}

} // namespace
} // namespace game
