/*
 * Points, clicks, touches and steers a stick at a ring of two slices, and compares the events that
 * come out. Slices and controller report into one list, so a test also sees the order of hovering
 * and selecting. Angles run counterclockwise from the right: (0, 100) is 90 degrees and (-100, 0)
 * is 180.
 */
#include "game/ui/radial/PieMenuController.h"
#include "game/ui/radial/PieMenuSlice.h"
#include "game/ui/radial/PieMenuVolumeControl.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using engine::Control;
using testing::ElementsAre;

constexpr glm::vec2 Centre{640, 360};

struct RadialMenu : testing::Test {
    RadialMenu() {
        for (PieMenuSlice* slice : engine::Scene::Get().All<PieMenuSlice>()) {
            slice->OnHoverEnter.Add(&world, Noting("enter "));
            slice->OnHoverExit.Add(&world, Noting("exit "));
        }
        world.First<PieMenuController>().OnSliceSelected.Add(&world, Noting("select "));
        world.First<PieMenuVolumeControl>().onVolumeChanged.Add(&world, [this](float v) { volumes.push_back(v); });
    }
    std::function<void(PieMenuSlice&)> Noting(const char* what) {
        return [this, what](PieMenuSlice& slice) { events.push_back(what + slice.Object().Name()); };
    }
    // Empties the list as it hands it over, so that each expectation covers only what came after
    // the last.
    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
    void PointAt(glm::vec2 local) { world.hands.MoveMouse(Centre + local); }

    // Both lists stand before the world, so they are destroyed after it and its callbacks never
    // write to a list that is gone.
    std::vector<std::string> events;
    std::vector<float> volumes;
    // East's arc runs through 0, from 300 to 90, and West's from 90 to 225, written as -135. Four
    // of East's five indicators are null, which leaves only the fifth to be watched.
    TestWorld world{R"({"InputManager": {}}, {"Canvas": {}, "children": [
        {"name": "Ring", "Rectangle": {}, "PieMenuController": {"centerHighlight": "Hub"}, "PieMenuInputHandler": {},
         "children": [
            {"name": "Hub"},
            {"name": "East", "PieMenuSlice": {"startAngle": 300, "endAngle": 90},
             "PieMenuVolumeControl": {"volumeIndicators": [null, null, null, null, "Fifth"]}, "children": [{"name": "Fifth"}]},
            {"name": "West", "PieMenuSlice": {"startAngle": 90, "endAngle": -135}, "PieMenuVolumeControl": {}}]}]})"};
};

TEST_F(RadialMenu, ASliceHoldsBothEndsOfItsArc) {
    // -1e-9f + 360 rounds to exactly 360 as a float and must still count as East. -134 is 226, one
    // degree past West's end.
    for (const auto& [angle, east, west] : {std::tuple{300.0f, true, false},
                                            {-30.0f, true, false},
                                            {720.0f, true, false},
                                            {-1e-9f, true, false},
                                            {90.0f, true, true},
                                            {91.0f, false, true},
                                            {225.0f, false, true},
                                            {-134.0f, false, false}}) {
        EXPECT_EQ(world.Named<PieMenuSlice>("East").ContainsAngle(angle), east) << angle;
        EXPECT_EQ(world.Named<PieMenuSlice>("West").ContainsAngle(angle), west) << angle;
    }
}

TEST_F(RadialMenu, ThePointerHoversByAngleAndOneClickSelectsOnce) {
    PointAt({0, 100});
    PointAt({-100, 0});
    // 270 degrees lies in the gap between the slices, so West is left here; 49 pixels from the
    // centre is inside the hub and selects nothing.
    PointAt({0, -100});
    world.hands.Click(Centre + glm::vec2{49, 0});
    EXPECT_THAT(TakeEvents(), ElementsAre("enter East", "exit East", "enter West", "exit West"));
    EXPECT_TRUE(world.Named("Hub").IsActive());

    world.hands.Click(Centre + glm::vec2{-51, 0});
    world.hands.Touch(Centre + glm::vec2{51, 0});
    EXPECT_THAT(TakeEvents(), ElementsAre("enter West", "select West", "enter East", "select East"));
    EXPECT_EQ(world.Logged("Deactivating previous control 'West' before activating 'East'"), 1);
    EXPECT_FALSE(world.Named("Hub").IsActive());
}

TEST_F(RadialMenu, ClosingForgetsSilentlyAndATouchOnTheSameSpotWorksAgain) {
    world.hands.Touch(Centre + glm::vec2{100, 0});
    TakeEvents();
    world.Named("Ring").SetActive(false);
    // A key pressed while the ring is closed must not choose a slice, and Enter after reopening
    // finds none to select.
    world.hands.Tap(Control::Left);
    world.Named("Ring").SetActive(true);
    world.hands.Tap(Control::Enter);
    EXPECT_THAT(events, ElementsAre());
    world.hands.Touch(Centre + glm::vec2{100, 0});
    EXPECT_THAT(events, ElementsAre("enter East", "select East"));
}

TEST_F(RadialMenu, AStickThatOnlyWaversIsIgnoredForAMoment) {
    world.hands.Stick({0, 1});
    world.hands.Stick({-0.7f, 0.7f});
    EXPECT_THAT(TakeEvents(), ElementsAre("enter East"));
    world.hands.Stick({-1, 0});
    world.hands.Tap(Control::PadSouth);
    EXPECT_THAT(TakeEvents(), ElementsAre("exit East", "enter West", "select West"));
}

TEST_F(RadialMenu, ADragStepsTheVolumeOfTheHoveredSlice) {
    PointAt({300, 0});
    world.hands.Press(Control::MouseLeft);
    for (int frame = 1; frame <= 150; ++frame) {
        PointAt({300, -0.4f * static_cast<float>(frame)});
    }
    PointAt({300, 60});
    PointAt({300, -9});
    EXPECT_THAT(volumes, ElementsAre()) << "a crawl is dropped, and of 120 pixels past the top only 20 are kept";
    // A step takes 50 pixels: the 20 kept less 69 leave -49, and two more make -51, which lowers
    // the volume by one of five levels.
    PointAt({300, -11});
    EXPECT_THAT(volumes, ElementsAre(0.8f));
    EXPECT_FALSE(world.Named("Fifth").IsActive());

    auto& control = world.First<PieMenuVolumeControl>();
    control.SetVolume(0.5f);
    control.IncreaseLevel();
    control.SetLevel(-4);
    EXPECT_THAT(volumes, ElementsAre(0.8f, 0.5f, 0.6f, 0.0f)) << "2.5 levels round to 2";
}

} // namespace
} // namespace game
