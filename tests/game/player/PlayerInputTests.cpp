/*
 * Feeds simulated keys, stick, mouse and touch to a level and checks how far the player moves and
 * how many actions that costs. The fixture puts the player in the middle of a walled room with two
 * free cells on each side, and Moved gives the step since it was last asked, so each check stands
 * on the one before. The last tests cover the input layer itself: listeners across reloads,
 * callbacks of a receiver, and a map that lacks an action.
 */
#include "engine/core/Clock.h"
#include "engine/core/Data.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneDirector.h"
#include "game/TestLevel.h"
#include "game/player/GridCharacterController.h"
#include "game/player/InputManager.h"
#include "game/turns/EntityStatus.h"

namespace game {
namespace {

using engine::Control;
using GridUtils::DOWN;
using GridUtils::LEFT;
using GridUtils::RIGHT;
using GridUtils::UP;

constexpr glm::vec2 Middle{600, 400};
// The zero step, expected where input must not move the player.
constexpr Cell Nowhere{};

struct PlayerInput : testing::Test {
    /// How far the player has gone since this was last asked.
    Cell Moved() { return level.Player().LocalCoord() - std::exchange(lastCell, level.Player().LocalCoord()); }

    TestLevel level{"#######", //
                    "#.....#", //
                    "#.....#", //
                    "#..@..#", //
                    "#.....#", //
                    "#.....#", //
                    "#######"};
    // Refers into level, so it has to be declared after it.
    const Hands& hands = level.hands;
    // Must match the cell of the @ in the plan, or the first Moved would be off.
    Cell lastCell{3, 3};
};

// The keys go up, left, down and right twice, which ends at the start each time and never meets a
// wall.
TEST_F(PlayerInput, EachKeyAndEachPushOfTheStickIsOneStepAndOneAction) {
    for (const auto& [key, step] : {std::pair{Control::W, UP},
                                    {Control::A, LEFT},
                                    {Control::S, DOWN},
                                    {Control::D, RIGHT},
                                    {Control::Up, UP},
                                    {Control::Left, LEFT},
                                    {Control::Down, DOWN},
                                    {Control::Right, RIGHT}}) {
        hands.Tap(key);
        EXPECT_EQ(Moved(), step);
    }
    // The stick rises and falls without a rest at the centre, so all eight samples are one push.
    // With the eight keys that makes 9 actions.
    for (const float reach : {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.7f, 0.3f, 0.0f}) {
        hands.Stick({-reach, 0.2f * reach});
    }
    EXPECT_EQ(Moved(), LEFT);
    EXPECT_EQ(level.ActionCount(), 9);
}

// On an exact diagonal the vertical axis wins, as the two rows with 0.7 show.
TEST_F(PlayerInput, AStickStepsAlongTheAxisItLeansToMost) {
    for (const auto& [deflection, step] : {std::pair{glm::vec2{0.9f, -0.45f}, RIGHT},
                                           {{-0.9f, -0.45f}, LEFT},
                                           {{0.45f, 0.9f}, UP},
                                           {{-0.45f, -0.9f}, DOWN},
                                           {{-0.7f, 0.7f}, UP},
                                           {{0.7f, -0.7f}, DOWN}}) {
        hands.Stick(deflection);
        // Back to the centre, so that the next deflection counts as a new push.
        hands.Stick({});
        EXPECT_EQ(Moved(), step) << deflection.x << ", " << deflection.y;
    }
}

TEST_F(PlayerInput, RollingFromOneKeyToAnotherStepsAtEveryChange) {
    hands.Press(Control::W);
    hands.Press(Control::D);
    // Pressing D while W is held makes a diagonal, which goes to the vertical axis and so gives a
    // second step up. Letting go of W leaves D alone and steps right; letting go of D steps
    // nowhere.
    EXPECT_EQ(Moved(), UP * 2);
    hands.Release(Control::W);
    hands.Release(Control::D);
    EXPECT_EQ(Moved(), RIGHT);
}

TEST_F(PlayerInput, DragsAndSwipesGoWhereTheyPointOnTheScreen) {
    // The grid lies slanted on the screen: a stroke to the lower right is RIGHT and one to the
    // upper right is UP. Strokes straight along a screen axis fall between two directions and go
    // to UP or DOWN. A length of 50 is enough and 49 is not.
    const std::pair<glm::vec2, Cell> strokes[]{
        {{80, -60}, RIGHT}, {{-80, 60}, LEFT}, {{60, 80}, UP},   {{-60, -80}, DOWN}, {{50, 0}, UP},
        {{-50, 0}, DOWN},   {{0, 90}, UP},     {{0, -90}, DOWN}, {{49, 0}, Nowhere},
    };
    for (const auto work : {&Hands::Drag, &Hands::Swipe}) {
        for (const auto& [stroke, step] : strokes) {
            std::invoke(work, hands, Middle, Middle + stroke);
            EXPECT_EQ(Moved(), step) << stroke.x << ", " << stroke.y;
        }
    }
    // Eight strokes that step, done in two ways; the short one costs nothing.
    EXPECT_EQ(level.ActionCount(), 16);
}

TEST_F(PlayerInput, ASwipeMayTakeOneSecondOfGameTime) {
    // At normal speed 60 frames still make a swipe and 61 do not. With the time scale at 0 game
    // time stands still, so even 200 frames are quick enough.
    for (const auto& [frames, timeScale, step] : {std::tuple{60, 1.0f, UP}, {61, 1.0f, Nowhere}, {200, 0.0f, UP}}) {
        engine::Clock::Get().SetTimeScale(timeScale);
        hands.MoveMouse(Middle);
        hands.Press(Control::MouseLeft);
        level.Frames(frames - 2);
        hands.MoveMouse(Middle + 100.0f);
        hands.Release(Control::MouseLeft);
        EXPECT_EQ(Moved(), step) << frames;
    }
}

TEST_F(PlayerInput, AnInterruptedTouchIsNoSwipe) {
    hands.Press(Control::TouchPress);
    engine::Input::Get().Queue(Control::TouchPosition, Middle);
    // The reset arrives while the touch is still held, so the release after it has no stroke to
    // finish.
    engine::Input::Get().QueueReset(engine::Device::Touchscreen);
    hands.Release(Control::TouchPress);
    level.Frames();
    EXPECT_EQ(Moved(), Nowhere);
}

TEST_F(PlayerInput, TheModesShutEachOtherOut) {
    // The two inputs point in different directions, so the sum tells which of them got through:
    // both together would give UP + LEFT.
    const auto tryBoth = [this] {
        hands.Tap(Control::Left);
        hands.Swipe(Middle, Middle + 100.0f);
        return Moved();
    };
    level.Player().EnableSwipeInput();
    EXPECT_EQ(tryBoth(), UP);
    level.Player().EnableKeyboardInput();
    EXPECT_EQ(tryBoth(), LEFT);
}

TEST_F(PlayerInput, StunnedAttemptsCostAnActionAndLockedOrBlockedOnesNone) {
    level.Player().GetEntityStatus()->Stun(2);
    level.Player().LockMovement();
    hands.Tap(Control::Up);
    EXPECT_EQ(level.ActionCount(), 0);

    level.Player().UnlockMovement();
    hands.Tap(Control::Up);
    // The tap and the drag each spend one of the two stunned turns without a step.
    hands.Drag(Middle, Middle + 100.0f);
    EXPECT_EQ(Moved(), Nowhere);
    EXPECT_EQ(level.ActionCount(), 2);

    // Two free cells lie above the player, so the third tap meets the wall and costs no action: 2
    // + 2 = 4.
    for (int attempt = 0; attempt < 3; ++attempt) {
        hands.Tap(Control::Up);
    }
    EXPECT_EQ(Moved(), UP * 2);
    EXPECT_EQ(level.ActionCount(), 4);
}

TEST_F(PlayerInput, ReloadingLeavesNoActionsOfTheOldSceneListening) {
    const int listeners = engine::Input::Get().OnControlsChanged.ListenerCount();
    for (int load = 0; load < 3; ++load) {
        engine::SceneDirector::Get().RequestReload();
        level.Frames();
    }
    hands.Tap(Control::Right);
    EXPECT_EQ(Moved(), RIGHT);
    // A listener left behind by any of the three reloads would raise this count.
    EXPECT_EQ(engine::Input::Get().OnControlsChanged.ListenerCount(), listeners);
}

TEST_F(PlayerInput, AReceiverHearsItsMapUntilItIsRemoved) {
    struct Receiver : engine::Tracked, GameInputActions::IPlayerActions {
        void OnMove(const engine::InputAction& action) override { heard += action.IsPressed() ? 'M' : 'm'; }
        void OnConfirmKey(const engine::InputAction& /*action*/) override { heard += 'e'; }
        void OnCancelKey(const engine::InputAction& /*action*/) override { heard += 'x'; }
        void OnWaitKey(const engine::InputAction& /*action*/) override { heard += '_'; }
        std::string heard;
    } receiver;
    auto& actions = TestWorld::First<InputManager>().PlayerActions();
    actions.SetCallbacks(&receiver);
    // The receiver is now registered twice, yet it must hear each event once: a tap of W gives
    // "Mm", not "MMmm".
    actions.AddCallbacks(&receiver);
    hands.Tap(Control::W);
    for (const Control key : {Control::E, Control::Space, Control::Escape}) {
        hands.Press(key);
    }
    // The tap after this adds nothing to what was heard.
    actions.RemoveCallbacks(&receiver);
    hands.Tap(Control::W);
    EXPECT_EQ(receiver.heard, "Mme_x");
}

TEST(GameInputActions, AMissingActionStopsTheLoad) {
    TestWorld world;
    // The map exists but is empty, so the load must fail on the first action it looks for and name
    // it.
    world.AddAsset("input/GameActions.json", R"({"maps": [{"name": "Player", "actions": []}]})");
    EXPECT_THAT([&] { world.LoadObjects(R"({"InputManager": {}})"); },
                testing::ThrowsMessage<engine::DataError>(testing::HasSubstr("expected an action \"Move\"")));
}

} // namespace
} // namespace game
