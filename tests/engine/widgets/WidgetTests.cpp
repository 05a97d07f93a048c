/*
 * Lays out widgets described in JSON, works them with simulated hands and checks areas, clicks,
 * values and colours. The fixture wraps the given children in a canvas, and its listeners note the
 * name of each clicked button, so that a test can compare the order of clicks with a list. Input
 * goes through world.hands in screen pixels, with y pointing up, and PointOn turns a widget's name
 * into such a point. Tests that need sliders, dropdowns and toggles load the Showcase scene
 * instead, and so register their own listeners or read the values directly.
 */
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/SceneDirector.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rectangle.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/Widgets.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

struct WidgetTest : testing::Test {
    void Show(std::string_view children) {
        world.LoadObjects(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", children));
        // Inactive buttons are included, as some tests bring them up later and expect their clicks
        // to be noted too. Buttons created after this call would go unnoticed.
        for (Button* button : Scene::Get().All<Button>(Inactive::Include)) {
            button->onClick.Add(&world, [this, button] { clicks.push_back(button->Object().Name()); });
        }
    }
    // The local origin is the middle of the rectangle, so a call without `local` gives the point
    // to click on.
    glm::vec2 PointOn(std::string_view name, glm::vec2 local = {}) {
        return world.Named<Rectangle>(name).ToScreen(local);
    }
    // Corners are min x, min y, max x and max y in screen pixels. Size() is in the widget's own
    // units, and ToScreen applies the canvas scale. Two opposite corners suffice only for a
    // rectangle that is not turned.
    void ExpectArea(std::string_view name, std::array<float, 4> corners) {
        const glm::vec2 half = world.Named<Rectangle>(name).Size() / 2.0f;
        const glm::vec2 min = PointOn(name, -half);
        const glm::vec2 max = PointOn(name, half);
        EXPECT_THAT((std::array{min.x, min.y, max.x, max.y}), Pointwise(FloatNear(0.01f), corners)) << name;
    }

    TestWorld world;
    std::vector<std::string> clicks;
};

TEST_F(WidgetTest, RectanglesFollowTheWindowAndItsOrientation) {
    Show(R"({"name": "Inset", "Rectangle": {"size": [-40, -40]}, "children": [
                {"name": "Corner", "Rectangle": {"anchor": [1, 0], "offset": [-20, 0], "size": [100, 60],
                                                 "portrait": {"anchor": [1, 1]}}}]})");
    // The window is 1280 by 720 here, at scale 1. Inset keeps 20 free on each side and so ends at
    // x = 1260. The offset takes off another 20, which puts the right edge at 1240 and the left
    // one at 1140.
    ExpectArea("Corner", {1140, 20, 1240, 80});
    Screen::Get().ReportSize({1920, 1080});
    // 1080 / 720 gives a scale of 1.5: the margin becomes 30 and the size 150 by 90.
    ExpectArea("Corner", {1710, 30, 1860, 120});
    Screen::Get().ReportSize({844, 390});
    // The scale is 0.75 here, as 100 units take 75 pixels. That is more than the 0.54 that 390 /
    // 720 would give.
    ExpectArea("Corner", {739, 15, 814, 60});
    Screen::Get().ReportSize({390, 844});
    // The portrait entry replaces the anchor alone. Offset and size still come from the general
    // entry, so the corner moves to the top: 844 - 15 = 829.
    ExpectArea("Corner", {285, 784, 360, 829});
}

TEST_F(WidgetTest, StacksShareTheirRoomAndCloseUpAroundWhatChanges) {
    Show(
        R"({"name": "Bar", "Rectangle": {"anchor": [0, 0], "size": [340, 50]}, "Row": {"spacing": 10, "padding": [10, 5]},
             "children": [{"name": "Fixed", "Rectangle": {"size": [100, 20]}}, {"name": "A", "Image": {}}, {"name": "B", "Image": {}}]},
            {"name": "List", "Rectangle": {"anchor": [0, 1], "size": [100, 0], "hugsContent": true}, "Column": {},
             "children": [{"name": "Words", "Rectangle": {"hugsContent": true}, "Label": {"text": "one", "fontSize": 20}},
                          {"name": "Last", "Rectangle": {"size": [0, 30]}}]})");
    ExpectArea("Fixed", {10, 15, 110, 35});
    // Of 340 units, 20 go to padding, 20 to the two gaps and 100 to Fixed. A and B share the other
    // 200, so B spans 230 to 330.
    ExpectArea("B", {230, 5, 330, 45});
    world.Named("A").Destroy();
    world.Frames();
    // With A gone there is one gap less, and B takes 320 - 100 - 10 = 210 units, from 120 to 330.
    ExpectArea("B", {120, 5, 330, 45});

    ExpectArea("Last", {0, 665, 100, 695});
    world.Named<Label>("Words").SetText("one line more");
    // The text now wraps into two lines of 25, so the row below it drops from 695 to 670. No frame
    // has to pass between the change and the reading of the new area.
    ExpectArea("Last", {0, 640, 100, 670});
}

TEST_F(WidgetTest, AClickGoesToTheTopmostWidgetOnWhichItBeginsAndEnds) {
    Show(R"({"name": "Back", "Button": {}},
            {"name": "Turned", "position": [300, 0, 0], "rotation": [0, 0, 90], "scale": 2,
             "Rectangle": {"size": [100, 20]}, "Button": {}},
            {"name": "Cover", "Rectangle": {"anchor": [0, 0], "size": [50, 50]}, "Image": {"blocksPointer": true}},
            {"name": "Off", "Rectangle": {"anchor": [0, 1], "size": [50, 50]}, "Button": {"interactable": false}},
            {"FadingGroup": {"blocksInput": false}, "children": [{"name": "Ghost", "Button": {}}]})");
    // Turned is 40 wide and 200 high on screen, after its rotation and scale, and covers x 920 to
    // 960 and y 260 to 460. This point lies within it only if both are applied. The touch at x =
    // 965 just misses it and reaches Back.
    world.hands.Click({940, 455});
    world.hands.Touch({965, 360});
    EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("Turned", "Back"));

    // Cover and Off swallow their clicks, though Back lies beneath them. Ghost lies on top of
    // everything but lets input through, as its group does not block it.
    world.hands.Click(PointOn("Cover"));
    world.hands.Click(PointOn("Off"));
    // Begins on one button and ends on another, so neither is clicked.
    world.hands.Drag(PointOn("Turned"), PointOn("Back"));
    EXPECT_THAT(clicks, ElementsAre());
    EXPECT_THAT(Widgets::Get().Reachable(), ElementsAre(&world.Named<Button>("Back"), &world.Named<Button>("Turned")));
}

TEST_F(WidgetTest, ControlsReportEachChangeOnceWhoeverMakesIt) {
    SceneDirector::Get().Load("Showcase");
    auto& slider = world.First<Slider>();
    auto& dropdown = world.First<Dropdown>();
    std::vector<float> values;
    // One list takes the float, the bool and the index alike, so that the order across the three
    // controls is checked as well.
    const auto note = [&](auto value) { values.push_back(static_cast<float>(value)); };
    slider.onValueChanged.Add(&world, note);
    dropdown.onValueChanged.Add(&world, note);
    world.First<Toggle>().onValueChanged.Add(&world, note);

    // The slider already stands at 0.5, so this reports nothing. The next call is clamped to 0 and
    // reported as 0, not as -3.
    slider.SetValue(0.5f);
    slider.SetValue(-3.0f);
    world.hands.Touch(PointOn("Toggle"));
    // Already on from the touch, so no second 1 follows. Choosing "High" then reports its index,
    // 2.
    world.First<Toggle>().SetOn(true);
    world.hands.Click(PointOn("Dropdown"));
    world.hands.Click(PointOn("High"));
    EXPECT_THAT(values, ElementsAre(0, 1, 2));
    EXPECT_EQ(world.Named<Label>("Dropdown").Text(), "High");

    world.hands.Drag(PointOn("Slider"), {1279, 0});
    EXPECT_EQ(slider.Value(), 1.0f) << "a drag goes on outside the slider";
    world.hands.Click(PointOn("Dropdown"));
    world.hands.Click(PointOn("Toggle"));
    EXPECT_FALSE(world.Named("Popup").IsActive());
    EXPECT_TRUE(world.First<Toggle>().IsOn()) << "the click that closes the list does nothing else";
}

TEST_F(WidgetTest, KeysAndPadsSteerTheTopmostMenu) {
    using enum Control;
    SceneDirector::Get().Load("Showcase");
    world.hands.TapEach({Enter, Down, Enter});
    EXPECT_EQ(world.First<Dropdown>().Value(), 1);
    // Escape closes the list without taking over the entry that Down had reached, so the value
    // stays 1. The two inputs after it already act on the menu again.
    world.hands.TapEach({Enter, Down, Escape, Right, PadSouth});
    EXPECT_EQ(world.First<Dropdown>().Value(), 1);
    EXPECT_TRUE(world.First<Toggle>().IsOn());
    world.hands.TapEach({S, A, A});
    // Two taps to the left lower the slider from 0.5 to 0.4, which is 0.05 a tap.
    EXPECT_FLOAT_EQ(world.First<Slider>().Value(), 0.4f);
    world.hands.TapEach({Down, Down, Enter});
    EXPECT_FALSE(world.Named("Faded").IsActive()) << "the focus passes over what cannot be clicked";
}

TEST_F(WidgetTest, TheKeysForPreviousAndNextStepThroughAMenuInTurnAndEConfirms) {
    using enum Control;
    Show(R"({"Menu": {}, "Column": {}, "children": [{"name": "A", "Button": {}},
             {"name": "B", "Button": {}}, {"name": "Faded", "Button": {"interactable": false}}, {"name": "C", "Button": {}}]})");
    // The focus starts on A. R leads to B, which E clicks. R and RightShoulder pass over Faded to
    // C and wrap round to A, clicked next. Q wraps back to C for the third click. Two steps back
    // through B reach A, and a last R reaches B.
    world.hands.TapEach({R, E, R, RightShoulder, E, Q, E, LeftShoulder, LeftShoulder, Enter, R, PadSouth});
    EXPECT_THAT(clicks, ElementsAre("B", "A", "C", "A", "B"));
}

TEST_F(WidgetTest, OutsideMenusOnlyShortcutsWorkAndOnlyWhileUncovered) {
    Show(R"({"name": "Open", "Shortcut": {"keys": ["<Keyboard>/c"]},
             "Button": {"onClick": [{"target": "Shut", "action": "SetActive", "argument": true}]}},
            {"name": "Shut", "active": false, "Shortcut": {"keys": ["<Keyboard>/c"]},
             "Button": {"onClick": [{"action": "SetActive", "argument": false}]}})");
    // Without a menu, Down and Enter do nothing. Both buttons share the key C: while Shut is up it
    // covers Open and takes the key, and its own click, having no target, hides Shut itself. The
    // third C therefore reaches Open again.
    world.hands.TapEach({Control::Down, Control::Enter, Control::C, Control::C, Control::C});
    EXPECT_THAT(clicks, ElementsAre("Open", "Shut", "Open"));
}

TEST_F(WidgetTest, TheKeyThatBringsUpAMenuDoesNotWorkItToo) {
    Show(R"({"name": "Open", "Shortcut": {"keys": ["<Gamepad>/buttonSouth"]},
             "Button": {"onClick": [{"target": "Choice", "action": "SetActive", "argument": true}]}},
            {"name": "Choice", "active": false, "Menu": {}, "Button": {}})");
    // Choice comes up with a menu that would accept this very button. The same press must not
    // count twice, so Choice is clicked only by the second tap.
    world.hands.TapEach({Control::PadSouth});
    EXPECT_THAT(clicks, ElementsAre("Open"));
    world.hands.TapEach({Control::PadSouth});
    EXPECT_THAT(clicks, ElementsAre("Open", "Choice"));
}

TEST_F(WidgetTest, AControlShowsThatItIsHoveredPressedOrDisabled) {
    Show(
        R"({"FadingGroup": {"alpha": 0.5}, "children": [{"name": "B", "Button": {}, "Image": {"color": [0.5, 0, 0]}}]})");
    // Draws anew at each call and takes the first vertex, which belongs to the image of B. A red
    // of 0.5 leaves room to become both brighter and darker.
    const auto shown = [&] { return world.Draw().OnScreen().Vertices().front().color; };
    EXPECT_EQ(shown(), Color(0.5f, 0, 0, 0.5f));
    world.hands.MoveMouse({5, 5});
    EXPECT_GT(shown().r, 0.5f);
    world.hands.Press(Control::MouseLeft);
    EXPECT_LT(shown().r, 0.5f);
    // The mouse button is still down at this point, so being disabled has to show in spite of the
    // press.
    world.Named<Button>("B").SetInteractable(false);
    EXPECT_LT(shown().a, 0.5f);
}

} // namespace
} // namespace engine
