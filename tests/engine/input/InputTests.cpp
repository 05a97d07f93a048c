/*
 * Feeds raw control changes to the shared Input and checks what actions, menus and polling make of
 * them. The fixture loads a small set of actions, subscribes to each one and writes every notice
 * into a list of strings. A test then presses, queues or waits, and compares the list with the
 * notices it expects, in order. Reading the list through Heard also empties it, so each
 * expectation covers only what came after the previous reading.
 */
#include "engine/input/ActionsAsset.h"
#include "engine/input/Input.h"
#include "engine/input/InputActions.h"
#include "engine/scene/Schema.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct InputTest : testing::Test {
    InputTest() {
        world.AddAsset("input/Test.json", R"({
            "schemes": [{"name": "Keys", "devices": ["Keyboard"]}, {"name": "Pad", "devices": ["Gamepad"]}],
            "maps": [{"name": "Map", "actions": [
                {"name": "Move", "kind": "Value", "checksInitialState": true, "bindings": [
                    {"path": "<Gamepad>/leftStick", "scheme": "Pad"},
                    {"up": ["<Keyboard>/w", "<Keyboard>/upArrow"], "right": ["<Keyboard>/d"], "scheme": "Keys"}]},
                {"name": "Submit", "bindings": [{"path": "*/{Submit}"}]},
                {"name": "Charge", "holdTime": 0.4, "bindings": [{"path": "<Gamepad>/dpad/left"}]}]}]})");
        // The asset must have been added to the world above before it can be loaded by name here.
        actions = std::make_unique<InputActions>(LoadAsset<ActionsAsset>("Test"));
        for (InputAction& action : *actions) {
            action.OnPerformed.Add(&world, [this](const InputAction& performed) {
                const glm::vec2 value = performed.Value();
                // One decimal is enough to tell directions apart: a diagonal of length 1 reads 0.7
                // 0.7. A button fills x alone and reads 1.0 0.0.
                heard.push_back(fmt::format("{} {:.1f} {:.1f}", performed.Definition().name, value.x, value.y));
            });
            action.OnCanceled.Add(&world, [this](const InputAction&) { heard.emplace_back("canceled"); });
        }
        actions->Enable();
    }

    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    // The world comes first because the members below it are initialised from it or after it, and
    // because members are destroyed in reverse, which lets the actions go before the world does.
    TestWorld world;
    const Hands& hands = world.hands;
    Input& input = Input::Get();
    std::unique_ptr<InputActions> actions;
    std::vector<std::string> heard;
};

TEST_F(InputTest, AValueIsPerformedForEachChangeAndAHeldKeyDoesNotRepeat) {
    hands.Press(Control::W);
    hands.Press(Control::W);
    // Up is bound to the same direction as W, which is still held, so tapping it changes no value
    // and is not heard. The next notice comes with D, when (0, 1) becomes the diagonal.
    hands.Tap(Control::Up);
    world.Wait(1.0f);
    hands.Press(Control::D);
    hands.Release(Control::W);
    hands.Release(Control::D);
    EXPECT_THAT(Heard(), ElementsAre("Move 0.0 1.0", "Move 0.7 0.7", "Move 1.0 0.0", "canceled"));
}

TEST_F(InputTest, ATapWithinOneFrameIsNotLost) {
    // Both changes are queued before a single frame runs, yet the press and the release must each
    // give their own notice, in that order.
    input.QueueButton(Control::Enter, true);
    input.QueueButton(Control::Enter, false);
    world.Frames();
    EXPECT_THAT(Heard(), ElementsAre("Submit 1.0 0.0", "canceled"));
}

TEST_F(InputTest, PollingSeesADragThatTookLessThanAFrame) {
    input.Queue(Control::MousePosition, {10, 10});
    input.QueueButton(Control::MouseLeft, true);
    input.Queue(Control::MousePosition, {90, 10});
    input.QueueButton(Control::MouseLeft, false);
    input.Queue(Control::MousePosition, {500, 500});
    // The five queued changes are spread over three frames: the press is seen at x 10, the release
    // at 90, and only then the later move to 500. A poll once a frame therefore sees where the
    // drag began and ended.
    for (const auto& [pressed, x] : {std::pair{true, 10.0f}, {false, 90.0f}, {false, 500.0f}}) {
        world.Frames();
        EXPECT_EQ(input.IsPressed(Control::MouseLeft), pressed);
        EXPECT_EQ(input.Value(Control::MousePosition).x, x);
    }
}

TEST_F(InputTest, OnePushOfAStickIsOneNoticeHoweverItTrembles) {
    // A push starts and ends at different strengths: 0.45 keeps a push alive in the third step but
    // does not begin one in the last. The notice carries the direction of (0.55, 0.1) at full
    // length, about (0.98, 0.18). The small turns that follow add nothing, and 0.1 ends the push.
    for (const glm::vec2 raw : {glm::vec2{0.2f, 0.1f},
                                {0.55f, 0.1f},
                                {0.45f, 0.0f},
                                {0.9f, 0.45f},
                                {0.9f, 0.3f},
                                {0.9f, 0.5f},
                                {0.3f, -0.3f},
                                {0.1f, 0.0f},
                                {0.45f, 0.0f}}) {
        hands.Stick(raw);
    }
    EXPECT_THAT(Heard(), ElementsAre("Move 1.0 0.2", "canceled"));

    hands.Stick({0.0f, -1.0f});
    // A turn of 45 degrees, unlike the trembling above, is a change worth a second notice, without
    // the stick going back to the centre.
    hands.Stick({-0.7f, -0.7f});
    EXPECT_THAT(Heard(), ElementsAre("Move 0.0 -1.0", "Move -0.7 -0.7"));
}

TEST_F(InputTest, LosingADeviceLetsGoOfEverythingAtOnce) {
    hands.Press(Control::W);
    hands.Press(Control::D);
    hands.Press(Control::TouchPress);
    // Throws away the notices of the two presses, so that only the loss of the devices is judged
    // below.
    Heard();
    input.QueueReset(Device::Keyboard);
    input.QueueReset(Device::Touchscreen);
    world.Frames();
    // A single notice: had the keys been let go one by one, a Move with only one of them held
    // would have come first.
    EXPECT_THAT(Heard(), ElementsAre("canceled"));
    EXPECT_EQ(input.PrimaryTouchPhase(), TouchPhase::Canceled);
}

TEST_F(InputTest, OnlySomeActionsNoticeWhatWasHeldBeforeTheyWereEnabled) {
    actions->Disable();
    hands.Press(Control::W);
    hands.Press(Control::Enter);
    // Move has checksInitialState and so reports W on being enabled. Submit does not, so the held
    // Enter stays unheard, and so does the tap on Space while Enter is down.
    actions->Enable();
    hands.Tap(Control::Space);
    EXPECT_THAT(Heard(), ElementsAre("Move 0.0 1.0"));
}

TEST_F(InputTest, AHoldIsPerformedOnlyAfterItsTime) {
    input.Queue(Control::Dpad, {-1, 0});
    world.Wait(0.3f);
    EXPECT_THAT(Heard(), IsEmpty());
    // The hold now totals 1.3 s, several times the 0.4 s it needs, and is still performed just
    // once.
    world.Wait(1.0f);
    EXPECT_THAT(Heard(), ElementsAre("Charge 1.0 0.0"));
}

TEST_F(InputTest, TheFilterLeavesOutOtherSchemesAndDevices) {
    // The scheme shuts out the bindings of W, and the device list shuts out the stick. Submit has
    // no scheme and Enter is on the keyboard, so it alone passes both.
    actions->filter = {.scheme = "Pad", .devices = std::vector{Device::Keyboard}};
    hands.Press(Control::W);
    hands.Stick({1, 0});
    hands.Press(Control::Enter);
    EXPECT_THAT(Heard(), ElementsAre("Submit 1.0 0.0"));
}

TEST_F(InputTest, MenusHearOneStepForEachPushAndATouchAsThePointer) {
    // With the actions off, the list holds nothing but the navigation and pointer notices added
    // below.
    actions->Disable();
    input.OnNavigate.Add(&world, [this](Cell step) { heard.push_back(fmt::format("{}", step)); });
    input.OnPointer.Add(&world, [this](const PointerEvent& event) {
        heard.push_back(fmt::format("{} at {}", static_cast<int>(event.kind), event.position.x));
    });
    hands.Tap(Control::A);
    hands.Stick({0, 1});
    // The stick slides on to the diagonal without returning to the centre, so it still counts as
    // the same push and gives no further step.
    hands.Stick({0.7f, 0.7f});
    hands.Touch({30, 40});
    // The pointer entries begin with the numeric value of the event's kind, so reordering that
    // enumeration changes these strings.
    EXPECT_THAT(Heard(), ElementsAre("(-1, 0)", "(0, 1)", "1 at 30", "2 at 30"));
}

TEST_F(InputTest, ABrokenBindingIsRefused) {
    for (const auto& [binding, expected] : {std::pair{R"({"path": "<Keyboard>/meta"})", "path of a control"},
                                            {R"({"path": "<Keyboard>/w/up"})", "path of a control"},
                                            {R"({"name": "Nothing"})", "either a path or"},
                                            {R"({"path": "<Pen>/tip", "scheme": "Pen"})", "one of the schemes"}}) {
        // Doubled braces come out of the formatting as single ones. The file declares no schemes
        // at all, which is why naming one in the last case is refused.
        const auto file = Data::Parse(
            fmt::format(R"({{"maps": [{{"name": "M", "actions": [{{"name": "A", "bindings": [{}]}}]}}]}})", binding),
            "Broken.json");
        EXPECT_THAT([&] { Reader::CreateFromFile<ActionsAsset>(*file); },
                    testing::ThrowsMessage<DataError>(HasSubstr(expected)));
    }
}

} // namespace
} // namespace engine
