/*
 * Plays whole game days through real input on a small hall and checks what happens when the
 * monster drags a dead crew member into its nest. A release there ends the day: cards are offered,
 * the chosen one starts an evolution, and only when that finishes does the ability arrive and the
 * next day begin. The tests share one fixture that builds the level and carries bodies home, and
 * read the day, UI state and abilities from the live game objects. Several of them tap keys and
 * click buttons at awkward moments to show that input neither passes a turn nor disturbs the
 * choice.
 */
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Schema.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "game/TestLevel.h"
#include "game/abilities/Ability.h"
#include "game/abilities/PlayerAbilities.h"
#include "game/audio/GameMusicStateManager.h"
#include "game/crew/GridEnemy.h"
#include "game/days/AbilityButton.h"
#include "game/days/AbilityUnlockManager.h"
#include "game/days/DayManager.h"
#include "game/interaction/GrabbableInteractable.h"
#include "game/turns/EntityStatus.h"
#include "game/ui/Pointing.h"
#include "game/ui/UIManager.h"
#include "game/ui/hud/AbilityButtonUI.h"
#include "game/ui/hud/AbilityUI.h"

namespace game {
namespace {

using engine::Control;

/// The nest is the left end of the hall. Crew on "e" stand until they are struck down; the one on "k" keeps the game
/// going.
struct Days : testing::Test {
    // The level member is built before this body runs, so the crew placed by the map already exist
    // when the loop stuns them.
    Days() {
        engine::Scene::Get().ForEach<GridEnemy>([](const GridEnemy& member) { member.GetEntityStatus()->Stun(1000); });
    }

    /// Kills the crew member in that row, and drags it into the nest by keys.
    void BringHome(int row) {
        // The player must stand in column 1, on this row or the one just below, since at most one
        // step up is taken. Two steps right then lead to column 3, beside the crew member in
        // column 4. Callers therefore take the rows in ascending order without gaps.
        level.Walk(row == level.Player().LocalCoord().y ? "" : "U");
        level.Walk("RR");
        for (GridEnemy* member : engine::Scene::Get().All<GridEnemy>()) {
            if (member->LocalCoord() == Cell{4, row}) {
                member->GetEntityStatus()->Die();
            }
        }
        // Lets the death play out before the body is grabbed.
        level.Wait(2.0f);
        // The first E takes hold, the two Lefts bring the player back to column 1, and the last E
        // lets go, which is what ends the day. Ending in column 1 is also what makes the next call
        // possible.
        level.Press({Control::E, Control::Left, Control::Left, Control::E});
    }

    void Click(const std::string& name) const { ClickOn(level, {name}); }

    // Gives the object names of the cards now in the scene, in scene order; the list is empty when
    // no choice is on offer. A name is "Choose" followed by the ability's name, which lets tests
    // match a card to what was unlocked.
    static std::vector<std::string> Options() {
        std::vector<std::string> names;
        for (const auto* card : engine::Scene::Get().All<SkillTree::AbilityButton>()) {
            names.push_back(card->Object().Name());
        }
        return names;
    }
    static int Day() { return SkillTree::DayManager::Instance()->CurrentDay(); }
    static UIStateType State() { return UIManager::Instance()->CurrentStateType(); }
    // Hands back a reference to the player's own list, so each call sees the current contents.
    // Check that it is not empty before using front or back.
    static auto& Unlocked() { return TestWorld::First<PlayerAbilities>().unlockedAbilities; }

    // Rows are written from the top down, so the last string is row 0 and the player starts at (1,
    // 0). The crew member at (6, 5) is outside column 4, so BringHome never strikes it and one
    // stays alive even after six bodies.
    TestLevel level{{"....E#E", "....E##", "....E##", "....E##", "....E##", ".@..E##"},
                    {.objects = R"("Days", "Hud", "GameAudio",
                        {"RoomManager": {"levelMap": "Grid", "roomDataList": [{"name": "Nest", "within": [0, 0, 1, 5]}]}})"}};
};

TEST_F(Days, EachBodyInTheNestBringsAnAbilityWhileThereAreAnyAndNoDayEndsAfterTheFifth) {
    // Each day takes one ability out of the pool and at most three cards are shown, so four
    // abilities give 3, 3, 2 and then 1.
    const std::size_t offered[] = {3, 3, 2, 1};
    for (int day = 1; day <= 4; ++day) {
        BringHome(day - 1);
        ASSERT_EQ(Options().size(), offered[day - 1]);
        EXPECT_EQ(level.Named<engine::Label>("Choice").Text(), fmt::format("Day {} Complete!", day));
        EXPECT_EQ(GameMusicStateManager::Instance()->CurrentState(), GameMusicState::Safe);
        EXPECT_FALSE(level.Map().IsOccupied({0, day - 1})) << "the body has left an obstacle";
        EXPECT_TRUE(level.Map().IsOccupied({1, day - 1}));

        const std::string choice = Options().back();
        Click(choice);
        EXPECT_EQ(std::ssize(Unlocked()), day - 1) << "it comes at the end of the timeline";
        level.Settle();
        EXPECT_EQ("Choose" + Unlocked().back()->name, choice);
        EXPECT_EQ(level.Named<engine::MeshRenderer>("MonsterBody").GetMesh()->name, fmt::format("MonsterStage{}", day));
        EXPECT_TRUE(level.Named(fmt::format("Ability{}", day)).IsActiveInHierarchy());
        EXPECT_EQ(Day(), day + 1);
    }
    // With every ability taken, the fifth body offers no cards and the day moves on by itself,
    // from 5 to 6.
    BringHome(4);
    EXPECT_TRUE(Options().empty());
    EXPECT_EQ(Day(), 6);
    // From here a release in the nest ends nothing: the day number stays at 6.
    BringHome(5);
    EXPECT_EQ(Day(), 6);
    EXPECT_TRUE(level.Map().IsOccupied({0, 5})) << "the sixth body stays";
}

TEST_F(Days, NoInputLosesTheChoiceOrUnlocksTwoAbilities) {
    BringHome(0);
    // Tries turn, pause, cancel and movement keys while the cards are open; the choice must still
    // be there and the player must not have moved.
    for (const Control key : {Control::Space, Control::P, Control::Escape, Control::Up, Control::Escape}) {
        level.hands.Tap(key);
        level.Frames(20);
    }
    EXPECT_EQ(State(), UIStateType::AbilitySelection);
    EXPECT_EQ(level.Player().LocalCoord(), (Cell{1, 0}));

    const std::vector<std::string> options = Options();
    ASSERT_EQ(options.size(), 3U);
    // Both clicks land with no frame in between, so the second arrives before the game has had
    // time to remove the cards. Only the first, options[1], may count.
    level.Named<engine::Button>(options[1]).Click();
    level.Named<engine::Button>(options[0]).Click();
    level.Wait(0.5f);
    // Pauses in the middle of the evolution and waits; after Escape it must still run to its end
    // and unlock exactly one ability.
    level.hands.Tap(Control::P);
    level.Wait(5.0f);
    level.Press({Control::Escape});
    ASSERT_EQ(Unlocked().size(), 1U);
    EXPECT_EQ("Choose" + Unlocked().front()->name, options[1]);
    EXPECT_EQ(Day(), 2);
    EXPECT_FALSE(level.Player().IsMovementLocked());
}

TEST_F(Days, NoTurnPassesFromTheEndOfADayUntilTheNextBegins) {
    BringHome(0);
    // Dragging the body home has already cost actions, so later counts are compared with this
    // baseline and not with zero.
    const int actions = level.ActionCount();
    // Covers keyboard, gamepad and on-screen buttons, since each is a separate way to spend a
    // turn. The few frames after each one give a wrongly accepted input time to show up in the
    // count.
    const auto tryEveryWayToAct = [&] {
        for (const Control key : {Control::Space, Control::PadWest, Control::W, Control::Left}) {
            level.hands.Tap(key);
            level.Frames(5);
        }
        for (const char* button : {"WaitButton", "MoveUpButton", "MoveRightButton"}) {
            level.Named<engine::Button>(button).Click();
            level.Frames(5);
        }
    };
    tryEveryWayToAct();
    EXPECT_EQ(level.ActionCount(), actions) << "while the choice is open";
    level.hands.Tap(Control::P);
    level.Frames(5);
    tryEveryWayToAct();
    EXPECT_EQ(level.ActionCount(), actions) << "after a pause over the choice";
    Click(Options().front());
    tryEveryWayToAct();
    EXPECT_EQ(Day(), 1);
    EXPECT_EQ(level.ActionCount(), actions) << "during the evolution";
    EXPECT_EQ(level.Player().LocalCoord(), (Cell{1, 0}));

    level.Settle();
    ASSERT_EQ(Day(), 2);
    // Exactly one more action shows both that input works again and that none of the earlier taps
    // were stored and replayed.
    level.Walk(".");
    EXPECT_EQ(level.ActionCount(), actions + 1);
}

// The E that lets go of the body must not choose as well.
TEST_F(Days, TheKeysThatTheHudNamesMoveBetweenTheCardsAndChooseOne) {
    using enum Control;
    // Selection starts on card 0 and wraps round. R, R, Q goes 1, 2, 1, so E takes card 1; right,
    // left, left on the shoulders goes 1, 0 and then round to 2. Only rows 0 and 1 can be used,
    // because later days offer fewer than three cards.
    const auto chosenBy = [&](int row, std::initializer_list<Control> keys, std::size_t card) {
        BringHome(row);
        const std::vector<std::string> options = Options();
        ASSERT_EQ(options.size(), 3U);
        level.hands.TapEach(keys);
        level.Settle();
        ASSERT_EQ(std::ssize(Unlocked()), row + 1);
        EXPECT_EQ("Choose" + Unlocked().back()->name, options[card]);
    };
    chosenBy(0, {R, R, Q, E}, 1);
    chosenBy(1, {RightShoulder, LeftShoulder, LeftShoulder, PadSouth}, 2);
}

TEST_F(Days, ACrewMemberWhoLetsGoOfABodyEndsNoDay) {
    const auto crewOn = [](Cell cell) -> GridEnemy& {
        for (GridEnemy* member : engine::Scene::Get().All<GridEnemy>()) {
            if (member->LocalCoord() == cell) {
                return *member;
            }
        }
        // The lambda returns a reference, so it has no null to give back; throwing fails the test
        // at once if the map changes.
        throw std::logic_error("no crew member there");
    };
    GridEnemy& bearer = crewOn({4, 1});
    GridEnemy& dead = crewOn({4, 0});
    dead.GetEntityStatus()->Die();
    level.Settle();
    GrabbableInteractable& body = *dead.MyGrabbableInteraction();
    // Counting releases proves that the crew member really let go, so the unchanged day below is
    // not merely the result of nothing having happened.
    int releases = 0;
    GrabbableInteractable::OnEnemyReleased.Add(&level, [&](auto&... /*release*/) { ++releases; });

    // The monster waits in the nest while the crew member lifts the body and puts it down where it lay.
    body.PerformGrab(bearer.Object(), true);
    level.Settle();
    body.PerformRelease(true);
    level.Settle();
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(body.IsGrabbed());
    EXPECT_TRUE(body.Object().IsActive());
    // Outside the nest a released body goes on blocking its cell, unlike one brought home, whose
    // cell is freed.
    EXPECT_TRUE(level.Map().IsOccupied(body.GetGridPosition()));
    EXPECT_EQ(Day(), 1);
    EXPECT_TRUE(Options().empty());
    EXPECT_EQ(State(), UIStateType::Normal);
    EXPECT_FALSE(level.Player().IsMovementLocked());
}

TEST_F(Days, NoDayEndsTwiceNorForTheDead) {
    SkillTree::DayManager& days = *SkillTree::DayManager::Instance();
    // Calls the manager directly, without a body or a choice, to isolate its guard: closed between
    // EndDay and StartNextDay, open again afterwards, and closed once the player is dead.
    days.EndDay();
    EXPECT_FALSE(days.CanEndDayAfterRelease());
    days.StartNextDay();
    EXPECT_TRUE(days.CanEndDayAfterRelease());
    level.Player().GetEntityStatus()->Die();
    EXPECT_FALSE(days.CanEndDayAfterRelease());
}

TEST_F(Days, AnAbilitysKeyIsDeadDuringAPauseTheChoiceAndTheEvolutionAndAfterTheEnd) {
    SkillTree::AbilityUnlockManager::Instance()->UnlockAbility(engine::LoadAsset<Ability>("StunAOE"));
    // The ability was unlocked without going through a choice, so the bar is told to pick it up
    // before its key is tried.
    level.First<AbilityUI>().UpdateAbilities();
    // Taps the ability's key and returns the running total of activations, not just the new ones.
    // An unchanged number therefore means that the key did nothing.
    const auto roarsSoFar = [&] {
        level.Frames(2);
        level.hands.Tap(Control::Digit1);
        return level.Logged("Stun AOE activated");
    };
    level.hands.Tap(Control::P);
    EXPECT_EQ(roarsSoFar(), 0);
    level.hands.Tap(Control::Escape);

    SkillTree::DayManager::Instance()->EndDay();
    EXPECT_EQ(roarsSoFar(), 0);
    Click(Options().front());
    EXPECT_EQ(roarsSoFar(), 0);
    level.Settle();
    EXPECT_EQ(roarsSoFar(), 1);

    // Clears the recharge left by the roar just made, so that death alone can explain why the last
    // tap is ignored.
    level.First<PlayerAbilities>().cooldowns.clear();
    level.Walk(".");
    level.Player().GetEntityStatus()->Die();
    EXPECT_EQ(roarsSoFar(), 1);
}

TEST_F(Days, TheBarShowsTargetingAndCooldownAndACancelledChoiceCostsNothing) {
    // The order of unlocking decides the slots: Jump takes Ability1 and key 1, StunAOE takes
    // Ability2.
    SkillTree::AbilityUnlockManager::Instance()->UnlockAbility(engine::LoadAsset<Ability>("Jump"));
    SkillTree::AbilityUnlockManager::Instance()->UnlockAbility(engine::LoadAsset<Ability>("StunAOE"));
    level.First<AbilityUI>().UpdateAbilities();
    const auto isUsable = [&](const char* slot) { return level.Named<engine::Button>(slot).IsInteractable(); };

    level.Press({Control::Digit1});
    EXPECT_EQ(State(), UIStateType::TargetSelection);
    EXPECT_FALSE(isUsable("Ability2"));
    level.Press({Control::Escape});
    EXPECT_TRUE(isUsable("Ability2"));
    EXPECT_EQ(level.ActionCount(), 0);

    Click("Ability1");
    // E confirms the target already selected, two cells up, so the player goes from (1, 0) to (1,
    // 2).
    level.Press({Control::E});
    EXPECT_EQ(level.Player().LocalCoord(), (Cell{1, 2}));
    EXPECT_EQ(level.Named<AbilityButtonUI>("Ability1").TurnCounterText()->Text(), "4");
    level.Press({Control::Digit1});
    EXPECT_NE(State(), UIStateType::TargetSelection) << "it is recharging";
    // Four waits use up the counter of 4, after which the same key opens targeting again.
    level.Walk("....");
    level.Press({Control::Digit1});
    EXPECT_EQ(State(), UIStateType::TargetSelection);
    EXPECT_FALSE(level.Named("Ability3").IsActive());
}

} // namespace
} // namespace game
