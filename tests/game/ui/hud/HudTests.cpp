/*
 * Plays the HUD, the menus and whole scenes with simulated clicks, taps and swipes, then reads the
 * outcome from labels, the UI state, action counts and positions. Controls are found by name
 * through MiddleOf, which throws unless the control can be clicked now, so a row of clicks also
 * checks that each control is reachable when its turn comes. Manager instances are asked for again
 * after a scene change instead of being kept. The later tests repeat their checks over several
 * window sizes and measure in pixels.
 */
#include <cmath>

#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/SceneDirector.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/FadingGroup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rectangle.h"
#include "game/TestLevel.h"
#include "game/audio/AudioManager.h"
#include "game/crew/GridEnemy.h"
#include "game/days/AbilityButton.h"
#include "game/days/DayManager.h"
#include "game/grid/CellGrid.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"
#include "game/player/GridCharacterController.h"
#include "game/turns/GameStateManager.h"
#include "game/turns/PlayerStatus.h"
#include "game/ui/Pointing.h"
#include "game/ui/UIEventBus.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using engine::Control;
using engine::Label;
using engine::SceneDirector;
using StatusSystem::PlayerStatus;
using testing::ElementsAre;
using testing::HasSubstr;

// The default room leaves one free cell on every side of the monster, which starts on (2, 2).
// Frames run in the constructor, so the interface is up before a test looks for its controls.
struct HudLevel : TestLevel {
    HudLevel(Rows rows = {"#####", "#...#", "#.@.#", "#...#", "#####"})
        : TestLevel(rows, {.objects = R"("CameraRig", "GameAudio", "Hud")"}) {
        Frames();
    }
};

UIStateType State() {
    return UIManager::Instance()->CurrentStateType();
}

// Counts a hidden parent as well: an object that is active itself is not shown while something
// above it is inactive.
bool IsShown(std::string_view name) {
    return TestWorld::Named(name).IsActiveInHierarchy();
}

TEST(Hud, EachArrowPointsTheWayThatItMovesTheMonsterOnScreen) {
    HudLevel level;
    const engine::Camera& camera = *engine::Camera::Main();
    // In this order the steps go round a square, (2, 2) to (2, 3), (3, 3), (3, 2) and back, so no
    // wall stops one and the count ends at 4.
    for (const char* name : {"MoveUpButton", "MoveRightButton", "MoveDownButton", "MoveLeftButton"}) {
        const glm::vec3 before = level.Player().Object().Position();
        ClickOn(level, {name});
        level.Settle();
        // Both directions are compared on the screen, after the camera's projection, so the test
        // holds for whatever angle the camera has.
        const glm::vec2 moved = camera.WorldToScreen(level.Player().Object().Position()) - camera.WorldToScreen(before);
        const auto& icon = *level.Named(name).FindChild("Icon")->Get<engine::Rectangle>();
        // The icon's own up axis, after its rotation, is where the arrow points. A dot product
        // above 0.99 allows about 8 degrees between the two.
        EXPECT_GT(glm::dot(glm::normalize(moved), glm::normalize(icon.ToScreen({0, 1}) - icon.ToScreen({}))), 0.99f)
            << name;
    }
    EXPECT_EQ(level.Named<Label>("ActionCount").Text(), "Actions: 4");
}

TEST(Hud, ButtonsKeysAndThePadSendTheSameInputs) {
    using enum UIInputType;
    HudLevel level;
    std::vector<UIInputType> sent;
    UIEventBus::Instance()->OnInputReceived.Add(&level, [&](UIInputType input) { sent.push_back(input); });
    // Only four inputs, though six buttons are clicked and five keys tapped: waiting and moving do
    // not go over this event. Previous and next arrive as NavigateUp and NavigateDown.
    const auto expected = testing::ElementsAre(Confirm, Cancel, NavigateUp, NavigateDown);

    ClickOn(level, {"ConfirmButton", "CancelButton", "WaitButton", "PreviousButton", "NextButton", "MoveUpButton"});
    // The exchange empties the list, so each device is compared from a fresh start.
    EXPECT_THAT(std::exchange(sent, {}), expected);
    level.hands.TapEach({Control::E, Control::Escape, Control::Space, Control::Q, Control::R});
    EXPECT_THAT(std::exchange(sent, {}), expected);
    level.hands.TapEach(
        {Control::PadSouth, Control::PadEast, Control::PadWest, Control::LeftShoulder, Control::RightShoulder});
    EXPECT_THAT(sent, expected);
    // The wait button, the move button, Space and PadWest cost one action each.
    EXPECT_EQ(level.ActionCount(), 4);
}

TEST(Hud, AMoveButtonCancelsASelectionBeforeItMoves) {
    HudLevel level{"#####", "#.@u#", "#...#", "#####"};
    // The first confirm takes the "u" beside the monster, the second begins to aim with it. The
    // wait between them lets the first action finish.
    ClickOn(level, {"ConfirmButton"});
    level.Settle();
    ClickOn(level, {"ConfirmButton"});
    ASSERT_EQ(State(), UIStateType::TargetSelection);
    EXPECT_TRUE(IsShown("AimingHint"));
    ClickOn(level, {"MoveLeftButton"});
    EXPECT_NE(State(), UIStateType::TargetSelection);
    EXPECT_FALSE(IsShown("AimingHint"));
    // The same click also made the step, from (2, 2) to (1, 2).
    EXPECT_EQ(level.Player().LocalCoord(), (Cell{1, 2}));
}

TEST(PauseMenu, HoldsTheWorldStillWhileItsSlicesMove) {
    HudLevel level;
    level.hands.TapEach({Control::Right});
    // There is no Settle after the key, so the pause catches the monster between two cells.
    ClickOn(level, {"PauseButton"});
    const glm::vec3 midStep = level.Player().Object().Position();
    // Under the pause these keys go to the menu: the count below stays at the one action of the
    // first step.
    level.hands.TapEach({Control::Up, Control::Space});
    level.Wait(1.0f);
    EXPECT_EQ(level.ActionCount(), 1);
    EXPECT_THAT(level.Player().Object().Position(), IsNear(midStep));
    // The slice grows although game time stands still, so the menu has to animate on unscaled
    // time.
    EXPECT_GT(level.Named("ResumeButton").LocalScale().x, 1.02f);

    // PadSouth leaves the pause and the Up after it moves the monster. The interrupted step to (3,
    // 2) is completed as well, which gives (3, 3).
    level.hands.TapEach({Control::PadSouth, Control::Up});
    EXPECT_EQ(State(), UIStateType::Normal);
    EXPECT_EQ(level.Player().LocalCoord(), (Cell{3, 3}));
}

TEST(PauseMenu, SetsVolumesByDragButtonAndKeyAndTheyOutlastTheScene) {
    HudLevel level;
    // Two steps down and one up are one step down in all, from 1 to 0.9.
    ClickOn(level, {"PauseButton", "SettingsButton", "MasterDown", "MasterDown", "MasterUp"});
    const glm::vec2 music = MiddleOf("MusicVolume");
    level.hands.Swipe(music, music - glm::vec2{0, 300});
    // Right goes on to the effects, and Q and the left shoulder each take off 0.1, which leaves
    // 0.8.
    level.hands.TapEach({Control::Right, Control::Q, Control::LeftShoulder, Control::Escape});

    // The volumes are read only after the reload, so they must have been kept somewhere that
    // outlives the scene.
    SceneDirector::Get().RequestReload();
    level.Frames();
    EXPECT_FLOAT_EQ(AudioManager::Instance()->MasterVolume(), 0.9f);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->MusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->SFXVolume(), 0.8f);
}

TEST(PauseMenu, TheClickThatOpensARingWorksNothingInIt) {
    HudLevel level;
    ClickOn(level, {"PauseButton", "SettingsButton"});
    // Measured while the settings ring is open. The same spot in the main ring belongs to the
    // settings button, so the click below opens the ring with the pointer already over this
    // control, and must not lower the volume too.
    const glm::vec2 spot = MiddleOf("EffectsDown");
    ClickOn(level, {"BackButton"});
    level.hands.Click(spot);
    EXPECT_TRUE(IsShown("SettingsRing"));
    EXPECT_EQ(AudioManager::Instance()->SFXVolume(), 1.0f);
}

TEST(PauseMenu, ATapBesideTheRingWorksNothing) {
    HudLevel level;
    // Measured once, before the menu opens, so that the second touch lands on the same place with
    // the menu over it. It must neither resume nor choose a slice.
    const glm::vec2 pause = MiddleOf("PauseButton");
    for (int tap = 0; tap < 2; ++tap) {
        level.hands.Touch(pause);
    }
    EXPECT_EQ(State(), UIStateType::Paused);
    EXPECT_TRUE(IsShown("MainRing"));
}

TEST(PauseMenu, SwitchesBetweenKeysAndSwipesAndReopensAtItsMainRing) {
    HudLevel level;
    // Returns the actions that a key cost and those that a swipe cost. Under either choice just
    // one of the two may move the monster, so the pair is (1, 0) for keys and (0, 1) for swipes.
    const auto actionsOfAKeyAndASwipe = [&] {
        const int start = level.ActionCount();
        level.hands.TapEach({Control::Left});
        const int afterKey = level.ActionCount();
        level.hands.Swipe({600, 400}, {750, 280});
        level.Settle();
        return std::pair{afterKey - start, level.ActionCount() - afterKey};
    };
    // A move button shows its key only while the key moves the monster.
    const auto hasKeyCap = [&](const char* button) {
        return level.Named(button).FindChild("KeyCap")->IsActiveInHierarchy();
    };
    const auto keyCapsShown = [&] {
        return std::ranges::count_if(std::array{"MoveUpButton", "MoveDownButton", "MoveLeftButton", "MoveRightButton"},
                                     hasKeyCap);
    };
    EXPECT_EQ(actionsOfAKeyAndASwipe(), std::pair(1, 0));
    EXPECT_EQ(keyCapsShown(), 4);
    ClickOn(level, {"PauseButton", "SettingsButton", "SwipesButton"});
    level.hands.TapEach({Control::Escape});
    EXPECT_EQ(actionsOfAKeyAndASwipe(), std::pair(0, 1));
    EXPECT_EQ(keyCapsShown(), 0);
    EXPECT_TRUE(hasKeyCap("WaitButton")) << "Space still waits";
    // Switches back with keys alone. The row has to end outside the menu, or the key tried next
    // would move no one.
    level.hands.TapEach(
        {Control::P, Control::Right, Control::Enter, Control::Down, Control::Q, Control::P, Control::P});
    EXPECT_EQ(actionsOfAKeyAndASwipe(), std::pair(1, 0));
    EXPECT_EQ(keyCapsShown(), 4);
}

// What the first lesson names is what moves the monster. The pause menu that switches hides it meanwhile.
TEST(Lessons, TheFirstNamesWhatMovesTheMonsterUnderTheChosenInput) {
    TestWorld world;
    SceneDirector::Get().Load("GameScene");
    world.Frames();
    const auto& lesson = *world.Named("Moving").FindChild("Card/Text")->Get<Label>();
    // Takes the wording that must appear and the one that must not, so a text that names both ways
    // of moving fails.
    const auto expectShowsAndNames = [&](const char* what, const char* other) {
        EXPECT_TRUE(lesson.Object().IsActiveInHierarchy());
        EXPECT_THAT(lesson.Text(), testing::AllOf(HasSubstr(what), testing::Not(HasSubstr(other))));
    };
    expectShowsAndNames("W A S D", "swip");
    // The order matters: the scene starts with keys, so the first round switches to swipes and the
    // second back again.
    for (const auto& [button, what, other] :
         {std::tuple{"SwipesButton", "swip", "W A S D"}, std::tuple{"KeysButton", "W A S D", "swip"}}) {
        ClickOn(world, {"PauseButton", "SettingsButton", button});
        world.hands.TapEach({Control::Escape});
        expectShowsAndNames(what, other);
    }
}

TEST(Toasts, TheShippedOneNamesWhatIsOnOfferNow) {
    HudLevel level{"######", "#..ub#", "#.@..#", "######"};
    // One step right puts the monster directly below the "u", two put it below the "b". Back at
    // the start the "u" is only diagonal to it, which offers nothing.
    level.Walk("R");
    EXPECT_EQ(level.Named<Label>("Toast").Text(), "Pick up Bucket");
    level.Walk("R");
    EXPECT_EQ(level.Named<Label>("Toast").Text(), "Grab Barrel");
    level.Walk("LL");
    EXPECT_FALSE(IsShown("Toast"));
}

TEST(Toasts, QueueUpOnGameTimeAndDropWhatDoesNotFit) {
    // Builds its own panel in place of the HUD's, with room for a single waiting message.
    TestLevel level{{"@"},
                    {.objects = R"({"FeedbackPanel": {"panelRoot": "Toast", "messageText": "Toast", "maxQueueSize": 1},
                                           "children": [{"name": "Toast", "Label": {}}]})"}};
    const auto& label = level.Named<Label>("Toast");
    level.Frames();
    // No frame runs between the requests. "first" is taken up at once, "second" fills the one
    // place in the queue and "third" is dropped.
    for (const char* text : {"first", "second", "third"}) {
        UIEventBus::Instance()->TriggerFeedbackRequested({text, 1.0f, FeedbackMessageType::Success});
    }
    EXPECT_EQ(level.Logged("Message queue is full (1). Message dropped: third"), 1);
    EXPECT_EQ(label.GetColor(), engine::Color(0, 1, 0, 1));
    level.Frames(5);
    // Five frames in, the toast is halfway through its fade.
    EXPECT_NEAR(level.Named<engine::FadingGroup>("Toast").Alpha(), 0.5f, 0.01f);

    UIManager::Instance()->ChangeState(UIStateType::Paused);
    // Five seconds would be enough for both messages to run out if the pause did not hold them.
    level.Wait(5.0f);
    UIManager::Instance()->ChangeState(UIStateType::Normal);
    // The request was for 1.0 second, yet "first" still stands after the five frames and these 1.3
    // seconds, so the requested time is not the whole of its stay.
    level.Wait(1.3f);
    EXPECT_EQ(label.Text(), "first");
    level.Wait(0.3f);
    EXPECT_EQ(label.Text(), "second");
    EXPECT_TRUE(IsShown("Toast"));
    level.Wait(1.6f);
    EXPECT_FALSE(IsShown("Toast"));
}

TEST(Stun, ShowsOnTheHudAndOverTheMonsterAndJumpsAsItRunsDown) {
    HudLevel level;
    // Counts the enabled sprites over the monster: one that is there for as long as the stun
    // lasts, and one for each turn left, up to three.
    const auto marks = [&] {
        return std::ranges::count_if(level.Named("StunIndicator").GetAllInChildren<engine::SpriteRenderer>(),
                                     &engine::Component::IsEnabled);
    };
    const auto scale = [&] { return level.Named("StunIndicator").LocalScale().x; };
    PlayerStatus::Instance()->Stun(5);
    level.Frames(3);
    EXPECT_EQ(level.Named<Label>("StatusIcon").Text(), "5");
    // Five turns are left, but no more than three are marked.
    EXPECT_EQ(marks(), 1 + 3);
    EXPECT_EQ(scale(), 1.0f);

    // Up uses up a stunned turn, from 5 to 4, which starts the jump. The pause right after it
    // hides "Stunned" on the HUD.
    level.hands.TapEach({Control::Up, Control::P});
    EXPECT_GT(scale(), 1.1f);
    EXPECT_FALSE(IsShown("Stunned"));
    // The jump dies down while the game is still paused, so it does not depend on game time.
    level.Wait(0.2f);
    EXPECT_EQ(scale(), 1.0f);
    level.hands.TapEach({Control::P, Control::Up, Control::Up});
    EXPECT_TRUE(IsShown("Stunned"));
    // Two more turns leave 2 of the 5, now few enough to be marked one by one. The last two turns
    // clear everything.
    EXPECT_EQ(marks(), 1 + 2);
    level.hands.TapEach({Control::Up, Control::Up});
    EXPECT_FALSE(IsShown("Stunned"));
    EXPECT_EQ(marks(), 0);
}

TEST(EndScreens, OnlyTheDeclaredOneShowsAndItsButtonsLeadOn) {
    HudLevel level;
    // Gives an empty string when no label is found under the screen, which is how a screen that is
    // not showing answers.
    const auto shownTitle = [](std::string_view screen) {
        const auto* title = TestWorld::Named(screen).GetInChildren<Label>();
        return title ? title->Text() : "";
    };
    PlayerStatus::Instance()->Die();
    EXPECT_EQ(shownTitle("LoseScreen"), "MISSION FAILED");
    EXPECT_EQ(shownTitle("WinScreen"), "");
    // The restart has to bring a fresh player status along with the normal state, since the old
    // one was dead.
    level.hands.Touch(MiddleOf("RestartButton"));
    EXPECT_EQ(State(), UIStateType::Normal);
    EXPECT_FALSE(level.Player().IsDead());

    GameState::GameStateManager::OnPlayerWin.Raise();
    // Neither pause key may cover or close the end screen.
    level.hands.TapEach({Control::P, Control::Escape});
    EXPECT_EQ(shownTitle("WinScreen"), "VICTORY!");
    EXPECT_EQ(shownTitle("LoseScreen"), "");
    // Right moves on from the first button, so Enter presses the one that leads to the main menu.
    level.hands.TapEach({Control::Right, Control::Enter});
    EXPECT_EQ(SceneDirector::Get().ActiveName(), "MainMenu");
    ClickOn(level, {"ExitButton"});
    EXPECT_TRUE(SceneDirector::Get().IsQuitting());
}

TEST(EndScreens, NoWaitPassesATurnOnceTheGameIsWonOrLost) {
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won);
        // The "E" is the only enemy, so its death wins the game, as the player's own death loses
        // it.
        HudLevel level{"#####", "#..E#", "#.@.#", "#...#", "#####"};
        (won ? level.First<GridEnemy>().GetEntityStatus() : PlayerStatus::Instance())->Die();
        level.Settle();
        ASSERT_EQ(GameState::GameStateManager::Instance()->HasPlayerWon(), won);
        level.hands.TapEach({Control::Space, Control::PadWest});
        // Presses the button directly, without a pointer. ClickOn would throw if the end screen
        // kept the button from being reached.
        level.Named<engine::Button>("WaitButton").Click();
        level.Frames();
        EXPECT_EQ(level.ActionCount(), 0);
    }
}

/// How far a touch from the middle of the widget still meets it, or a control within it, across and up, in pixels.
glm::vec2 Reach(const engine::Widget& widget) {
    const auto meets = [&](glm::vec2 point) {
        const engine::Widget* met = engine::Widgets::Get().At(point);
        // Goes up from what was met, so that a touch on a control inside the widget counts as
        // meeting the widget.
        for (const engine::SceneObject* object = met ? &met->Object() : nullptr; object; object = object->Parent()) {
            if (object == &widget.Object()) {
                return true;
            }
        }
        return false;
    };
    // Starts at -1 because the middle pixel is counted once in each direction. With 3 more pixels
    // met on either side, the two loops add 4 each and the reach is 8 - 1 = 7. If the middle
    // itself is not met, the reach stays -1 and fails a minimum size.
    glm::vec2 reach{-1.0f};
    for (const int axis : {0, 1}) {
        for (const float way : {-1.0f, 1.0f}) {
            for (glm::vec2 point = widget.GetRectangle().ToScreen({}); meets(point); point[axis] += way) {
                reach[axis] += 1.0f;
            }
        }
    }
    return reach;
}

TEST(SceneChanges, OneThatFailsGivesThePlayerTheSceneAsItWas) {
    // Each way out of a level, toward a scene whose file is broken, and what the player then sees.
    const struct {
        const char* way;
        const char* scene;
        // Takes the player out of the level in this way, up to the point where the load is
        // requested.
        std::function<void(TestLevel&)> leave;
        // The state expected after the failure, which is the one that the player left from.
        UIStateType state;
        // A control that must be clickable again afterwards, which it is not while something still
        // covers it.
        const char* control;
    } ways[]{
        {"airlock", "AlphaLevel", [](TestLevel& level) { level.Walk("RR"); }, UIStateType::Normal, "PauseButton"},
        {"exit tile", "MainMenu", [](TestLevel& level) { level.Walk("LL"); }, UIStateType::Normal, "PauseButton"},
        {"pause menu", "MainMenu",
         [](TestLevel& level) {
             ClickOn(level, {"PauseButton", "MainMenuButton"});
         },
         UIStateType::Paused, "ResumeButton"},
        {"end screen", "MainMenu",
         [](TestLevel& level) {
             PlayerStatus::Instance()->Die();
             ClickOn(level, {"MainMenuButton"});
         },
         UIStateType::GameEnd, "MainMenuButton"},
    };
    for (const auto& [way, scene, leave, state, control] : ways) {
        SCOPED_TRACE(way);
        TestLevel level{{"#######", "#X.@..#", "#######"},
                        {.objects = R"("CameraRig", "GameAudio", "Hud", {"template": "ExitDoor", "cell": [5, 1],
                            "MenuDoorSceneLoader": {"doorAnimator": ".", "fadeCanvas": "ScreenFade",
                                                    "approachMin": [4, 1], "approachMax": [5, 1], "thresholdTiles": [[5, 1]]}})"}};
        // The misspelt key is deliberate: it makes the load fail, and the error expected below
        // names it by its path in the file.
        level.AddAsset(fmt::format("scenes/{}.json", scene), R"({"objects": [{"nmae": "Typo"}]})");
        // Noted beforehand, because the failed load must leave this scene as the active one.
        const std::string running = SceneDirector::Get().ActiveName();
        leave(level);
        level.Settle();
        EXPECT_THAT(level.TakeErrors(), ElementsAre(HasSubstr(fmt::format("{}.json:1: /objects/0/nmae", scene))));
        EXPECT_EQ(SceneDirector::Get().ActiveName(), running);
        EXPECT_EQ(State(), state);
        EXPECT_FALSE(IsShown("ScreenFade"));
        EXPECT_NO_THROW(MiddleOf(control));
        // Walking needs the pause to end first. After the game's end no step is tried, since the
        // player is dead.
        if (state == UIStateType::Paused) {
            ClickOn(level, {"ResumeButton"});
        }
        if (state != UIStateType::GameEnd) {
            const Cell before = level.Player().LocalCoord();
            // Steps back into the room from wherever the way out left the monster: from x = 1 to
            // the right, and from x = 5 or 3 to the left. That keeps it off both exits.
            level.Walk(before.x < 3 ? "R" : "L");
            EXPECT_NE(level.Player().LocalCoord(), before);
        }
    }
}

TEST(SceneChanges, AnAirlockThatFailedTriesAgainOnlyOnceThePlayerStepsBackOn) {
    TestLevel level{{"#####", "#.@.#", "#####"},
                    {.objects = R"("Hud", {"template": "ExitDoor", "cell": [3, 1], "MenuDoorSceneLoader": {
                        "fadeCanvas": "ScreenFade", "approachMin": [1, 1], "approachMax": [3, 1], "thresholdTiles": [[3, 1]]}})"}};
    // An unfinished object, so the file cannot even be parsed.
    level.AddAsset("scenes/AlphaLevel.json", "{");
    level.Walk("R");
    // Standing on the threshold for two seconds must not repeat the attempt, so there is still one
    // error.
    level.Wait(2.0f);
    EXPECT_EQ(level.TakeErrors().size(), 1U);
    // Waits a turn on the threshold and then steps off. Neither may start another load.
    level.Walk(".L");
    EXPECT_THAT(level.TakeErrors(), testing::IsEmpty());
    level.Walk("R");
    EXPECT_EQ(level.TakeErrors().size(), 1U);
}

TEST(SceneChanges, TheFirstPictureOfASceneIsFramedForItsOwnPanels) {
    for (const engine::Resolution size : {engine::Resolution{1280, 720}, {390, 844}}) {
        for (const auto& [from, to] : {std::pair{"GameScene", "AlphaLevel"}, {"AlphaLevel", "GameScene"}}) {
            SCOPED_TRACE(fmt::format("{} to {} at {}x{}", from, to, size.width, size.height));
            TestWorld world;
            engine::Screen::Get().ReportSize(size);
            SceneDirector::Get().Load(from);
            // Lets the first scene's camera come to rest, so a framing carried over from it would
            // show in the next scene.
            world.Wait(1.0f);
            SceneDirector::Get().RequestLoad(to);
            world.Frames();
            const glm::vec3 first = engine::Camera::Main()->Object().Position();
            // Any correction that the camera still had to make would happen in this second and
            // separate the two positions.
            world.Wait(1.0f);
            EXPECT_THAT(first, IsNear(engine::Camera::Main()->Object().Position(), 1e-3f));
        }
    }
}

// Checks every widget that can be reached now in three ways: a touch area of at least 44 pixels
// each way, no part outside the window, and no overlap with another control. The size is found by
// probing with Reach, so a control partly covered by another counts only for what is left of it.
void ExpectControlsFitAFinger(std::string_view screen) {
    std::vector<std::pair<const engine::SceneObject*, glm::vec4>> seen;
    for (const engine::Widget* widget : engine::Widgets::Get().Reachable()) {
        const engine::Rectangle& area = widget->GetRectangle();
        const glm::vec2 min = area.ToScreen(-area.Size() / 2.0f);
        const glm::vec2 max = area.ToScreen(area.Size() / 2.0f);
        // The narrowest margin to the window's edges on each axis. A box from 10 to 1200 in a
        // window 1280 wide leaves min(10, 80) = 10, and a negative value means that it sticks out.
        const glm::vec2 spare = glm::min(min, engine::Screen::Get().Size() - max);
        SCOPED_TRACE(fmt::format("{} on {}", widget->Object().Name(), screen));
        const glm::vec2 reach = Reach(*widget);
        EXPECT_GE(std::min(reach.x, reach.y), 44.0f) << reach.x << "x" << reach.y;
        EXPECT_GE(std::min(spare.x, spare.y), 0.0f);
        // Comparing only with the widgets seen so far tests each pair once. The box holds its
        // minimum in x and y and its maximum in z and w.
        for (const auto& [other, box] : seen) {
            const bool apart = min.x >= box.z || min.y >= box.w || max.x <= box.x || max.y <= box.y;
            // A control may lie on its direct parent. This works only when the parent comes first
            // in the list, because the test looks from the later widget to the earlier one.
            EXPECT_TRUE(apart || widget->Object().Parent() == other) << "overlaps " << other->Name();
        }
        seen.emplace_back(&widget->Object(), glm::vec4{min, max});
    }
}

/// Taps along the waves, and expects each volume that they set to take a finger's width.
void ExpectEachVolumeOfTheWavesFitsAFinger(const TestWorld& world) {
    const engine::Rectangle& waves = TestWorld::Named<engine::Rectangle>("VolumeWaves");
    const float from = waves.ToScreen(-waves.Size() / 2.0f).x;
    const float to = waves.ToScreen(waves.Size() / 2.0f).x;
    // Pixels of width for each volume that a tap has set, with the volume itself as the key.
    std::map<float, float> widths;
    constexpr float Step = 2.0f;
    const long taps = std::lround((to - from) / Step);
    for (long tap = 0; tap < taps; ++tap) {
        // Taps the middle of each 2 pixel strip, at 1, 3, 5 and so on from the left edge, so every
        // tap stands for 2 pixels and a stretch needs 22 taps to reach 44.
        const float x = from + (static_cast<float>(tap) + 0.5f) * Step;
        world.hands.Touch({x, waves.ToScreen({}).y});
        widths[AudioManager::Instance()->MasterVolume()] += Step;
    }
    EXPECT_EQ(widths.size(), 5U);
    for (const auto& [volume, width] : widths) {
        EXPECT_GE(width, 44.0f) << "the stretch of the waves that sets " << volume;
    }
}

TEST(Interface, OnEveryScreenEveryControlFitsAFingerAndTheWindow) {
    for (const engine::Resolution size : {engine::Resolution{1280, 720}, {1920, 1080}, {844, 390}, {390, 844}}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.width, size.height));
        TestWorld world;
        engine::Screen::Get().ReportSize(size);
        SceneDirector::Get().Load("MainMenu");
        world.Frames();
        // Each name is a button on the screen now open: the whole screen is checked first, then
        // the button is touched to go on to the next one. The order of the names is therefore a
        // route and cannot be changed freely.
        const auto visit = [&](std::initializer_list<std::string_view> buttons) {
            for (const std::string_view button : buttons) {
                ExpectControlsFitAFinger(button);
                world.hands.Touch(MiddleOf(button));
            }
        };
        ExpectEachVolumeOfTheWavesFitsAFinger(world);
        visit({"OptionsButton", "GraphicsTab", "ControlsTab", "BackButton", "StartButton", "PauseButton",
               "SettingsButton"});
        world.hands.Touch(MiddleOf("MasterVolume"));
        visit({"BackButton", "ResumeButton"});
        // Ending the day brings up the ability choice. The card's name is looked up because the
        // test does not fix which ability is on offer.
        SkillTree::DayManager::Instance()->EndDay();
        const std::string card = TestWorld::First<SkillTree::AbilityButton>().Object().Name();
        visit({card});
        world.Wait(3.0f);
        PlayerStatus::Instance()->Die();
        visit({"RestartButton"});
        GameState::GameStateManager::OnPlayerWin.Raise();
        visit({"MainMenuButton"});
    }
}

TEST(RoomCards, ShowTheirLinesForAFewTurnsAfterEachEntry) {
    TestWorld world;
    SceneDirector::Get().Load("AlphaLevel");
    world.Frames();
    engine::SceneObject& card = TestWorld::Named("AirlockCard");
    const engine::SceneObject& line = *card.FindChild("Text");
    const float fullHeight = card.Get<engine::Rectangle>()->Size().y;
    // Passes whole turns, since the cards count turns and not seconds: an empty step waits with
    // Space, any other taps its arrow.
    const auto take = [&](Cell step, int times) {
        for (int turn = 0; turn < times; ++turn) {
            world.hands.Tap(step == Cell{} ? Control::Space : Hands::ArrowFor(step));
            world.Wait(0.5f);
        }
    };

    // The text stays for five turns and is gone with the sixth. The card remains, at less than
    // half its height.
    take({}, 5);
    EXPECT_TRUE(line.IsActiveInHierarchy());
    take({}, 1);
    EXPECT_FALSE(line.IsActiveInHierarchy());
    EXPECT_LT(card.Get<engine::Rectangle>()->Size().y, fullHeight / 2.0f);

    // Out into the corridor, and back.
    take({1, 0}, 4);
    EXPECT_FALSE(card.IsActiveInHierarchy());
    // Coming back in starts the count afresh, so both the text and the full height return.
    take({-1, 0}, 2);
    EXPECT_TRUE(line.IsActiveInHierarchy());
    EXPECT_EQ(card.Get<engine::Rectangle>()->Size().y, fullHeight);
}

/// The box of each triangle that the interface draws, but for the toast's: it comes and goes over the play, and the
/// camera does not make way for it.
std::vector<engine::Bounds> DrawnPanels(TestWorld& world) {
    const std::span<const engine::Vertex> corners = world.Draw().OnScreen().Vertices();
    // Empty when the toast has no box on the screen, in which case nothing is left out.
    const std::optional<engine::Bounds> toast = TestWorld::Named<engine::Rectangle>("Toast").ScreenBounds();
    // As it pops in, the toast is drawn a little off its box.
    const auto overlap = [](const engine::Bounds& one, const engine::Bounds& other) {
        return glm::all(glm::lessThan(glm::vec2{one.min}, glm::vec2{other.max})) &&
               glm::all(glm::lessThan(glm::vec2{other.min}, glm::vec2{one.max}));
    };
    std::vector<engine::Bounds> panels;
    // Three corners in a row make one triangle, and the bound keeps an incomplete one at the end
    // from being read.
    for (std::size_t first = 0; first + 2 < corners.size(); first += 3) {
        engine::Bounds box{.min = corners[first].position, .max = corners[first].position};
        float alpha = corners[first].color.a;
        for (const engine::Vertex& corner : corners.subspan(first + 1, 2)) {
            box = box.Including({.min = corner.position, .max = corner.position});
            alpha = std::max(alpha, corner.color.a);
        }
        // A triangle counts as soon as one of its corners is visible, so only those transparent at
        // all three corners are skipped. Its box covers more than the triangle does, which makes
        // the check stricter, not looser.
        if (alpha > 0.0f && !(toast && overlap(*toast, box))) {
            panels.push_back(box);
        }
    }
    return panels;
}

// The edges belong to the panel, so a point exactly on its border counts as hidden.
bool IsUnderAPanel(std::span<const engine::Bounds> panels, glm::vec2 screenPoint) {
    return std::ranges::any_of(panels, [&](const engine::Bounds& panel) {
        return glm::all(glm::greaterThanEqual(screenPoint, glm::vec2{panel.min})) &&
               glm::all(glm::lessThanEqual(screenPoint, glm::vec2{panel.max}));
    });
}

// A diagonal step counts as one: cells 3 across and 4 up from each other are 4 apart, not 7.
int Apart(Cell a, Cell b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

/// The monster, the crew within four cells of it, and what they watch within three cells of it.
void ExpectTheMonsterAndWhatIsNearItInView(TestWorld& world, const std::string& where) {
    const std::vector<engine::Bounds> panels = DrawnPanels(world);
    const engine::Camera& camera = *engine::Camera::Main();
    const LevelMap& map = *LevelManager::GetCurrentMap();
    const Cell monster = TestWorld::First<GridCharacterController>().LocalCoord();
    const auto expectInView = [&](Cell cell, const std::string& what) {
        // Each cell is tested on the floor and 0.9 above it, so that a panel over a figure's upper
        // part fails as well.
        for (const float height : {0.0f, 0.9f}) {
            EXPECT_FALSE(IsUnderAPanel(panels, camera.WorldToScreen(map.GridToWorld(cell) + glm::vec3{0, height, 0})))
                << where << ": " << what << " on " << cell.x << ", " << cell.y << " with the monster on " << monster.x
                << ", " << monster.y;
        }
    };
    expectInView(monster, "the monster");
    engine::Scene::Get().ForEach<GridEnemy>([&](const GridEnemy& member) {
        // Crew further off than this are skipped together with what they watch, even if a tile of
        // theirs lies near the monster.
        if (Apart(member.LocalCoord(), monster) > 4) {
            return;
        }
        expectInView(member.LocalCoord(), member.Object().Name());
        for (const VisionTile& tile : member.VisionTiles()) {
            if (Apart(tile.localCoord, monster) <= 3) {
                expectInView(tile.localCoord, "what " + member.Object().Name() + " watches");
            }
        }
    });
}

// The monster is put on every cell around where each crew member begins, and a turn shows that room's card or lesson.
// What hides the play is what the interface draws, whatever each panel says of itself.
TEST(Hud, TheCameraKeepsTheMonsterTheCrewNearItAndWhatTheyWatchOutFromUnderThePanels) {
    for (const char* scene : {"AlphaLevel", "GameScene"}) {
        for (const engine::Resolution size : {engine::Resolution{1280, 720}, {844, 390}, {390, 844}}) {
            TestWorld world;
            engine::Screen::Get().ReportSize(size);
            SceneDirector::Get().Load(scene);
            world.Frames();
            auto& player = TestWorld::First<GridCharacterController>();
            const LevelMap& map = *LevelManager::GetCurrentMap();
            // Copied before the sweep, because the turns passed below let the crew move away from
            // where they began.
            std::vector<Cell> starts;
            engine::Scene::Get().ForEach<GridEnemy>(
                [&](const GridEnemy& member) { starts.push_back(member.LocalCoord()); });
            for (const Cell start : starts) {
                // Up to 7 by 7 cells around each start, of which those that cannot be walked on
                // are skipped.
                ForEachCell(map.Dimensions(), start - Cell{3, 3}, start + Cell{3, 3}, [&](Cell cell) {
                    if (map.ValidMove(cell)) {
                        // The object's position and the controller's cell are set separately, and
                        // both are needed: the camera check reads the cell, while the figure
                        // stands at the position.
                        player.Object().SetPosition(map.GridToWorld(cell));
                        player.MoveTo(cell);
                        world.hands.Tap(Control::Space);
                        // Gives the camera and the cards time to settle after the turn, since the
                        // check is about where they come to rest.
                        world.Wait(1.5f);
                        ExpectTheMonsterAndWhatIsNearItInView(
                            world, fmt::format("{} at {}x{}", scene, size.width, size.height));
                    }
                });
            }
        }
    }
}

} // namespace
} // namespace game
