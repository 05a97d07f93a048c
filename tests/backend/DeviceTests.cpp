/*
 * Feeds made-up SDL events and virtual joysticks through Devices and checks what the engine's
 * input makes of them. Each Frame polls the devices and then runs the world, so a change made in
 * SDL shows in the input only after the next Frame.
 */
#include <SDL.h>

#include "backend/Devices.h"
#include "backend/Surface.h"
#include "engine/input/Input.h"
#include "support/TestWorld.h"

namespace backend {
namespace {

using engine::Control;
using testing::ElementsAre;

struct DevicesTest : testing::Test {
    DevicesTest() {
        input.OnNavigate.Add(&world, [this](engine::Cell step) { heard.push_back(fmt::format("{}", step)); });
        input.OnSubmit.Add(&world, [this] { heard.emplace_back("submit"); });
    }

    void Frame() {
        devices.Poll();
        world.Frames();
    }

    // Members are built in this order, so the world exists before the input is fetched and the
    // devices are opened.
    TestWorld world;
    engine::Input& input = engine::Input::Get();
    Devices devices;
    std::vector<std::string> heard;
};

TEST_F(DevicesTest, GamepadsAndJoysticksComeAndGoDuringPlay) {
    for (const auto& [type, stick] : {std::pair{SDL_JOYSTICK_TYPE_GAMECONTROLLER, Control::LeftStick},
                                      {SDL_JOYSTICK_TYPE_FLIGHT_STICK, Control::JoystickStick}}) {
        const int index = SDL_JoystickAttachVirtual(type, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        Frame();
        // SDL finds a joystick by instance ID only while it is open, so a result here proves that
        // Devices opened it during the frame.
        SDL_Joystick* joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
        ASSERT_NE(joystick, nullptr);

        // Both axes are pushed equally far. In SDL a negative y is up, and the single step (0, 1)
        // heard below shows that the vertical wins a tie.
        SDL_JoystickSetVirtualAxis(joystick, 0, 25000);
        SDL_JoystickSetVirtualAxis(joystick, 1, -25000);
        Frame();
        SDL_JoystickSetVirtualButton(joystick, 0, SDL_PRESSED);
        Frame();
        // The exchange empties the list for the next kind of stick.
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("(0, 1)", "submit"));
        EXPECT_GT(input.Value(stick).x, 0.0f);

        SDL_JoystickDetachVirtual(index);
        Frame();
        EXPECT_FALSE(input.IsPressed(stick));
    }
}

TEST_F(DevicesTest, OnlyTheFirstFingerCounts) {
    const Surface screen{Surface::Kind::Offscreen, {}};
    const auto finger = [this](SDL_EventType type, SDL_FingerID id, float x, float y) {
        SDL_Event event{};
        event.tfinger.type = type;
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        SDL_PushEvent(&event);
        Frame();
        return input.PrimaryTouchPhase();
    };
    EXPECT_EQ(finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), engine::TouchPhase::Began);
    EXPECT_EQ(finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), engine::TouchPhase::Held);
    EXPECT_EQ(finger(SDL_FINGERUP, 8, 0.1f, 0.1f), engine::TouchPhase::Held);
    // SDL gives shares of the screen with y from the top. At 1280 by 720 that is 0.5 * 1280 = 640
    // and (1 - 0.25) * 720 = 540, so the second finger at 0.1 has moved nothing.
    EXPECT_EQ(input.Value(Control::TouchPosition), glm::vec2(640, 540));
    EXPECT_EQ(finger(SDL_FINGERUP, 7, 0.5f, 0.5f), engine::TouchPhase::Ended);
}

} // namespace
} // namespace backend
