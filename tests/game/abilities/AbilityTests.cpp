/*
 * Tries the abilities of the player on small drawn levels and checks their effect, their cost in
 * turns, their cooldown and what they log or tell the player. A test usually unlocks an ability
 * with Learn, either a shipped one or one written in place, triggers it and lets the world settle
 * before it looks. Turns are the shared clock: ActionCount, cooldowns and stuns all move with
 * them, so the expected numbers include the turn that the ability itself takes. Some abilities act
 * on Trigger at once, while others first wait for a target to be confirmed.
 */
#include "engine/scene/SceneDirector.h"
#include "engine/scene/Schema.h"
#include "game/TestLevel.h"
#include "game/abilities/Ability.h"
#include "game/abilities/AbilityTargetSelector.h"
#include "game/abilities/PlayerAbilities.h"
#include "game/crew/GridEnemy.h"
#include "game/grid/Area.h"
#include "game/interaction/GrabbableInteractable.h"
#include "game/interaction/PushableInteractable.h"
#include "game/interaction/TargetSelectionManager.h"
#include "game/turns/EntityStatus.h"
#include "game/turns/Settling.h"
#include "game/ui/UIEventBus.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/AbilityUI.h"
#include "game/vision/FogOfWarManager.h"

namespace game {
namespace {

using engine::Control;
using testing::ElementsAre;

/// Crew who take so long to react that they stay where they are put.
const TestLevel::Extras StillCrew{.legend = R"("e": {"template": "Crew", "GridEnemy": {"reactionDelay": 1000}})"};

PlayerAbilities& Abilities() {
    return TestWorld::First<PlayerAbilities>();
}

/// `ability` is the quoted name of a shipped one, or one written in place.
const Ability& Learn(std::string_view ability) {
    engine::Reader reader;
    const auto data = engine::Data::Parse(ability, "Ability");
    return *Abilities().unlockedAbilities.emplace_back(reader.As<std::shared_ptr<const Ability>>(*data));
}

TEST(Ability, AnEmptyEntryIsGoneBeforeAnythingStarts) {
    const TestWorld world{R"({"active": false, "PlayerAbilities": {"unlockedAbilities": [null, "Jump"]}})"};
    EXPECT_THAT(Abilities().unlockedAbilities, ElementsAre(testing::NotNull()));
}

TEST(Ability, NeedsUnlockingAndItsOwnTurnsCountDownItsCooldown) {
    TestLevel level{"@."};
    // Loaded but not unlocked, so it is refused.
    EXPECT_FALSE(engine::LoadAsset<Ability>("StunAOE")->Trigger(Abilities()).isAccepted);
    const Ability& roar = Learn(R"({"kind": "AbilityStunAOE", "cooldown": 4, "turnCost": 2})");
    EXPECT_TRUE(roar.Trigger(Abilities()).isAccepted);
    // The roar's own two turns already count: the cooldown falls from 4 to 2 at once. One wait
    // leaves 1, which is still refused, and the second leaves 0.
    EXPECT_EQ(level.ActionCount(), 2);
    level.Walk(".");
    EXPECT_FALSE(roar.Trigger(Abilities()).isAccepted);
    level.Walk(".");
    EXPECT_TRUE(roar.Trigger(Abilities()).isAccepted);

    const Ability& free = Learn(R"({"kind": "AbilityStunAOE", "consumesTurn": false})");
    EXPECT_TRUE(free.Trigger(Abilities()).isAccepted);
    // No turn passes, so the cooldown of 1 remains untouched. The six actions are two roars of two
    // turns and the two waits.
    EXPECT_EQ(Abilities().CooldownOf(free), 1);
    EXPECT_EQ(level.ActionCount(), 6);
}

TEST(Ability, WorksFromTheCellThatThePlayerIsStillGlidingTo) {
    TestLevel level{{"..e..", "@.c.."}, StillCrew};
    // No settling here, so the player is still on the way from (0, 0) to (1, 0). From the new cell
    // the crew member at (2, 1) is within radius 1 and the crate at (2, 0) is adjacent. From the
    // old one both would be out of reach.
    level.Player().MoveInDirection(Direction::RIGHT);
    Learn(R"({"kind": "AbilityStunAOE", "stunRadius": 1, "stunDuration": 5})").Trigger(Abilities());
    EXPECT_TRUE(level.First<GridEnemy>().IsStunned());
    EXPECT_TRUE(Learn(R"({"kind": "AbilitySuperPush"})").Trigger(Abilities()).isAccepted);
}

TEST(Jump, OffersOnlyFreeFloorTheFacedCellFirstAndPassesOverAnything) {
    TestLevel level{"..#..", ".....", ".b@#.", ".....", "..c.."};
    const Ability& jump = Learn(R"("Jump")");
    level.Named<GrabbableInteractable>("Barrel").PerformGrab(level.Named("Player"), false);
    level.Settle();
    // The wall blocks the step, which costs no turn but turns the player to the right. That puts
    // (4, 2) first among the targets.
    level.Walk("R");

    jump.Trigger(Abilities());
    // Two cells up is a wall and two cells down a crate, so neither is offered. The wall on the
    // right and the barrel on the left are merely jumped over.
    EXPECT_THAT(Abilities().TargetSelector().GetValidPositions(), ElementsAre(Cell{4, 2}, Cell{0, 2}));
    level.hands.Tap(engine::Control::Left);
    level.Settle();
    EXPECT_FALSE(Abilities().TargetSelector().IsActive()) << "a step cancels the choice";
    EXPECT_EQ(Abilities().CooldownOf(jump), 0);

    // Returns to (2, 2) after the step to the left, facing right again, so that the target taken
    // by Execute is (4, 2).
    level.Walk("R");
    jump.Trigger(Abilities());
    EXPECT_TRUE(TargetSelectionManager::Instance()->Execute());
    level.Settle();
    EXPECT_EQ(level.Player().LocalCoord(), (Cell{4, 2}));
    EXPECT_EQ(level.Player().GetGrabbedObject(), nullptr);
    // The barrel was let go by the jump and stays behind in its cell.
    EXPECT_TRUE(level.Map().IsOccupied({1, 2}));
    // The two steps and the jump. The grab, the blocked step and the cancelled choice are free.
    EXPECT_EQ(level.ActionCount(), 3);
    EXPECT_EQ(Abilities().CooldownOf(jump), jump.cooldown - 1);
}

TEST(Jump, ComesToNothingWhenTheCellFillsOrThePlayerDiesDuringTheTakeOff) {
    for (const bool dies : {false, true}) {
        TestLevel level{{"@..e"}, StillCrew};
        // Accepted while (2, 0) is still free. What happens next falls into the time before the
        // player leaves the ground, so the landing has to be checked again then.
        EXPECT_TRUE(Learn(R"("Jump")").ExecuteAtTarget(Abilities(), {2, 0}));
        if (dies) {
            level.Player().GetEntityStatus()->Die();
        } else {
            level.First<GridEnemy>().MoveTo({2, 0});
        }
        level.Wait(1.0f);
        EXPECT_EQ(level.Player().LocalCoord(), (Cell{0, 0}));
    }
}

TEST(Jump, WithNowhereToLandSpendsNothing) {
    TestLevel level{{"e.@.#"}, StillCrew};
    // Accepted even though no choice of target can begin: one side has crew two cells away, the
    // other a wall. The count of actions shows that nothing was spent.
    EXPECT_TRUE(Learn(R"("Jump")").Trigger(Abilities()).isAccepted);
    EXPECT_EQ(level.Logged("AbilityTargetSelector: Failed to start selection for Pounce"), 1);
    EXPECT_EQ(level.ActionCount(), 0);
}

TEST(AbilityBar, AKeyThatIsRefusedSaysWhyForTwoSecondsAndCostsNothing) {
    TestLevel level{{"@"}, {.objects = R"("Hud")"}};
    for (const char* name : {"Jump", "SuperPush", "StunAOE"}) {
        Abilities().unlockedAbilities.push_back(engine::LoadAsset<Ability>(name));
    }
    // The list was filled directly, so the bar has to be told to read it again. Keys 1 to 3 follow
    // the order of the list.
    level.First<AbilityUI>().UpdateAbilities();
    std::vector<FeedbackMessage> toasts;
    UIEventBus::Instance()->OnFeedbackRequested.Add(&level,
                                                    [&](const FeedbackMessage& toast) { toasts.push_back(toast); });

    level.Press({Control::Digit1, Control::Digit2, Control::Digit3});
    EXPECT_EQ(level.ActionCount(), 1) << "the roar acts, with nobody in reach";
    level.Press({Control::Digit3});
    EXPECT_EQ(level.ActionCount(), 1);
    // Refused keys must not leave the interface waiting for a target.
    EXPECT_EQ(UIManager::Instance()->CurrentStateType(), UIStateType::Normal);
    std::vector<std::string> warnings;
    for (const FeedbackMessage& toast : toasts) {
        EXPECT_EQ(toast.type, FeedbackMessageType::Warning) << toast.text;
        EXPECT_EQ(toast.duration, 2.0f) << toast.text;
        warnings.push_back(toast.text);
    }
    // One warning for each of the three refused presses. The roar itself took one turn, so 13 left
    // after it means a cooldown of 14.
    EXPECT_THAT(warnings, ElementsAre("Nowhere to land two tiles away", "Nothing to hurl: stand next to a crate",
                                      "Roar is still recharging: 13 more turns"));
}

TEST(AbilityBar, EveryAbilityTheTutorialGivesCanBeTriedInItsNest) {
    for (const char* name : {"Jump", "SuperPush", "StunAOE", "ExtendedVision"}) {
        SCOPED_TRACE(name);
        TestWorld world;
        engine::SceneDirector::Get().Load("GameScene");
        const std::shared_ptr<const Ability> ability = engine::LoadAsset<Ability>(name);
        Abilities().unlockedAbilities.push_back(ability);
        world.First<AbilityUI>().UpdateAbilities();
        GridCharacterController& player = TestLevel::Player();
        // Puts the player on the cell, presses the ability's key and then E to confirm a target if
        // one is asked for. A cooldown above zero is the sign that the ability was really used, as
        // opposed to refused or cancelled.
        const auto tried = [&](Cell cell) {
            player.MoveTo(cell);
            world.RunUntil(IsWorldSettled);
            world.hands.Tap(Control::Digit1);
            world.hands.Tap(Control::E);
            world.RunUntil(IsWorldSettled);
            return Abilities().CooldownOf(*ability) > 0;
        };
        const auto& nest = world.Named<Area>("Nest").Coordinates();
        // Stops at the first cell that works. ValidMove comes first, so that the player is not put
        // into a wall or onto something else.
        EXPECT_TRUE(
            std::ranges::any_of(nest, [&](Cell cell) { return TestLevel::Map().ValidMove(cell) && tried(cell); }));
    }
}

TEST(Roar, StunsTheLivingInItsSquareWithoutRenewingAStun) {
    TestLevel level{{"@#eeee"}, StillCrew};
    const auto crew = engine::Scene::Get().All<GridEnemy>();
    crew[0]->GetEntityStatus()->Stun(3);
    // The qualified name picks EntityStatus's version of Die, without virtual dispatch to an
    // override.
    crew[1]->GetEntityStatus()->EntityStatus::Die();
    Learn(R"({"kind": "AbilityStunAOE", "stunRadius": 4, "stunDuration": 6})").Trigger(Abilities());
    std::vector<int> stuns;
    stuns.reserve(crew.size());
    for (const GridEnemy* member : crew) {
        stuns.push_back(member->GetEntityStatus()->StunnedTurnsRemaining());
    }
    // The crew stand 2, 3, 4 and 5 cells away, behind a wall that does not shield them. The first
    // keeps its own stun of 3, less one turn. The second is dead, the third gets 6 less one turn,
    // and the fourth is beyond radius 4.
    EXPECT_THAT(stuns, ElementsAre(2, 0, 5, 0));
    EXPECT_FALSE(level.Player().IsStunned());
}

TEST(Sense, ShowsWhatIsFarAndBehindWallsForTheTurnsItPromises) {
    TestLevel level{"@.#........."};
    // Cell 9 lies behind the wall at 2 and is far from the player. It is still seen after eleven
    // waits and no longer after thirteen.
    const auto sees = [] { return FogOfWarManager::Instance()->IsTileVisible({9, 0}); };
    Learn(R"("ExtendedVision")").Trigger(Abilities());
    level.Walk(std::string(11, '.'));
    EXPECT_TRUE(sees());
    level.Walk("..");
    EXPECT_FALSE(sees());
}

TEST(SuperPush, SlidesTheCrateUntilSomethingStopsItAndHitsCrewAtTheEnd) {
    struct Case {
        const char* row;
        const char* settings;
        // Column in which the crate comes to rest. `crewEnds` is the same for the crew member,
        // with -1 for rows without one.
        int crateEnds;
        int crewEnds;
        const char* logged;
    };
    // The crate starts at 1 and slides at most three cells. By default crew are pushed back two
    // cells, or as far as there is room. With stopOnEnemyHit false the crate runs on to its full
    // distance. In the ninth case it ends in the crew's own cell, where "away from the box" has no
    // direction. In the last one the custom direction is used at its full length, so one tile of
    // [3, 0] leads from 2 to 5, past the wall.
    const Case cases[] = {
        {"@c.....", "", 4, -1, "Pushing box 3 tiles from (1, 0) to (4, 0)"},
        {"@c#", "", 1, -1, "Push stopped by wall after 0 tiles"},
        {"@c..", "", 3, -1, "Push stopped at boundary after 2 tiles"},
        {"@c.c.", "", 2, -1, "Push stopped by obstacle at (3, 0)"},
        {"@ce....", "", 1, 4, "Push will stop at enemy at (2, 0)"},
        {"@c.e.#", "", 2, 4, "Enemy pushback blocked after 1 tile(s)"},
        {"@ce...", R"(, "stopOnEnemyHit": false,
            "enemyEffects": [{"effectType": "Pushback", "pushbackTiles": 1, "directionMode": "OppositeToBoxDirection"}])",
         4, 1, ""},
        {"@c.e..", R"(, "enemyEffects": [{"effectType": "Pushback", "directionMode": "AwayFromBox"}])", 2, 5, ""},
        {"@c..e",
         R"(, "stopOnEnemyHit": false, "enemyEffects": [{"effectType": "Pushback", "directionMode": "AwayFromBox"}])",
         4, 4, "Invalid pushback direction calculated"},
        {"@ce#..", R"(, "enemyEffects": [{"effectType": "Pushback", "pushbackTiles": 1, "directionMode": "Custom",
            "customDirection": [3, 0]}])",
         1, 5, ""},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(std::string{expected.row} + expected.settings);
        TestLevel level{{expected.row}, StillCrew};
        EXPECT_TRUE(Learn(fmt::format(R"({{"kind": "AbilitySuperPush"{}}})", expected.settings))
                        .Trigger(Abilities())
                        .isAccepted);
        // The map books the end cell as soon as the push is accepted, while the crate itself is
        // still sliding. Its position is compared only after the wait.
        EXPECT_TRUE(level.Map().GetNode(expected.crateEnds, 0).MovableEntity());
        // Has to be asked before the wait: in the seventh case the crew member is later thrown
        // into cell 1, which the crate has left.
        EXPECT_EQ(level.Map().IsOccupied({1, 0}), expected.crateEnds == 1);
        level.Wait(1.5f);
        EXPECT_THAT(level.Named("Crate").Position(), IsNear(level.Map().GridToWorld(expected.crateEnds, 0)));
        EXPECT_GT(level.Logged(expected.logged), 0);
        if (expected.crewEnds >= 0) {
            EXPECT_EQ(level.First<GridEnemy>().LocalCoord().x, expected.crewEnds);
            // The default effects include a stun of 2, even where the pushback is cut short. A
            // list given in the settings replaces the defaults, so no stun is logged then.
            EXPECT_EQ(level.Logged("Crew has been stunned for 2"), *expected.settings ? 0 : 1);
        }
    }
}

TEST(SuperPush, ABodyLyingOrHeldStopsTheCrateWhereItIsAndTakesNoEffects) {
    for (const bool held : {false, true}) {
        // Built from the legend of StillCrew, as the level takes a single Extras and the hook
        // needs an entry in `objects`.
        TestLevel level{{"@c.e.."}, {.legend = StillCrew.legend, .objects = R"({"name": "Hook"})"}};
        level.First<GridEnemy>().GetEntityStatus()->Die();
        level.Wait(2.0f);
        if (held) {
            level.First<GridEnemy>().MyGrabbableInteraction()->PerformGrab(level.Named("Hook"), false);
        }
        EXPECT_TRUE(level.Map().IsOccupied({3, 0}));
        Learn(R"("SuperPush")").Trigger(Abilities());
        // The shipped ability waits for its target to be confirmed, unlike the ones written in
        // place, which push on Trigger.
        EXPECT_TRUE(TargetSelectionManager::Instance()->Execute());
        level.Settle();
        // The crate starts at 1 and stops at 2, just short of the body at 3, which is neither
        // moved nor stunned.
        EXPECT_EQ(level.First<PushableInteractable>().GetGridPosition(), (Cell{2, 0}));
        EXPECT_EQ(level.First<GridEnemy>().LocalCoord(), (Cell{3, 0}));
        EXPECT_FALSE(level.First<GridEnemy>().IsStunned());
    }
}

TEST(SuperPush, AVisualParentAndItsCellComeAlongWhetherOrNotTheCrateHangsBelowIt) {
    for (const bool hangsBelow : {false, true}) {
        TestLevel level{{".....", "@...."}, {.objects = R"(
            {"name": "Lid", "cell": [1, 1], "position": [0, 1, 0], "TerminalInteractable": {}},
            {"template": "Crate", "cell": [1, 0], "PushableInteractable": {"interactWithParent": true, "parentTransform": "Lid"}})"}};
        // When the crate hangs below the lid, moving the lid already carries it along. Moving both
        // by three cells would then take the crate six cells, so each case must end at the same
        // places.
        level.Named("Crate").SetParent(hangsBelow ? &level.Named("Lid") : nullptr);
        Learn(R"({"kind": "AbilitySuperPush"})").Trigger(Abilities());
        EXPECT_FALSE(level.Map().IsOccupied({1, 1}));
        EXPECT_TRUE(level.Map().IsOccupied({4, 1}));
        level.Settle();
        // Cell (4, 1) has its middle at x = 4.5 and z = 1.5, and the lid keeps its height of 1.
        EXPECT_THAT(level.Named("Lid").Position(), IsNear({4.5f, 1, 1.5f}));
        EXPECT_THAT(level.Named("Crate").Position(), IsNear({4.5f, 0, 0.5f}));
    }
}

TEST(SuperPush, OvertakesAnOrdinaryPushOfTheSameCrateAtAnyMoment) {
    // Starts the second push at fourteen moments, from frame 0 to frame 39, to meet the ordinary
    // one before, during and after its glide.
    for (int frames = 0; frames < 40; frames += 3) {
        TestLevel level{"@c......"};
        level.Player().MoveInDirection(Direction::RIGHT);
        level.Frames(frames);
        const auto& crate = level.First<PushableInteractable>();
        // Puts the player right behind the crate, wherever the ordinary push has booked it by now,
        // so that the ability finds it adjacent.
        level.Player().MoveTo(crate.GetGridPosition() + GridUtils::LEFT);
        // Computed before the trigger, as the push changes the grid position. Three cells from 1
        // or 2 end at 4 or 5, well within the row of eight.
        const Cell end = crate.GetGridPosition() + GridUtils::RIGHT * 3;
        EXPECT_TRUE(Learn(R"({"kind": "AbilitySuperPush"})").Trigger(Abilities()).isAccepted);
        level.Settle();
        EXPECT_THAT(crate.Object().Position(), IsNear(level.Map().GridToWorld(end))) << frames;
        // Exactly one cell may hold the crate. A second would mean that the overtaken push had
        // left its booking behind or made it again later.
        EXPECT_EQ(std::ranges::count_if(level.Map().Nodes(), &Node::MovableEntity), 1) << frames;
        EXPECT_TRUE(crate.CanBePushed()) << frames;
    }
}

} // namespace
} // namespace game
