/*
 * Puts springs, speech bubbles and small visual effects into tiny worlds described by JSON and
 * checks what they write into scene objects. The first test calls the spring formulas directly;
 * the others build a TestWorld, fetch components by type or objects by name, trigger them and read
 * the outcome. Where an effect runs over time, frames or seconds must pass between the trigger and
 * the expectation. The Spring fixture adds a record of completion values, which shows both how
 * often a spring finished and in which way.
 */
#include "engine/core/Clock.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/WorldText.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rectangle.h"
#include "game/effects/Billboard.h"
#include "game/effects/ChangeableValues.h"
#include "game/effects/DampedSpring.h"
#include "game/effects/Dialogue.h"
#include "game/effects/OutlineBlink.h"
#include "game/effects/SpringRectTransformChange.h"
#include "game/effects/SpringTextChange.h"
#include "game/effects/SpringTransformChange.h"
#include "game/grid/EventChannel.h"
#include "support/TestWorld.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST(DampedSpring, OneExactStepMatchesManySmallOnes) {
    // The 30000 steps of 1e-5 s cover the same 0.3 s as the one exact call. With a frequency of
    // 10, the pull is 10 * 10 = 100 per unit of distance from the goal 1, and the drag is 2 * 10 *
    // damping.
    for (const float damping : {-1.0f, 0.6f, 1.0f, 2.5f}) {
        double position = 3.0;
        double velocity = -4.0;
        for (int step = 0; step < 30000; ++step) {
            // A damping below 0 counts as 0, so -1 stands for an undamped swing and not for one
            // that grows.
            velocity -= (100.0 * (position - 1.0) + 20.0 * std::max(damping, 0.0f) * velocity) * 1e-5;
            position += velocity * 1e-5;
        }
        glm::vec2 exactPosition{3.0f};
        glm::vec2 exactVelocity{-4.0f};
        DampedSpring::CalcDampedSimpleHarmonicMotion(exactPosition, exactVelocity, glm::vec2{1.0f}, 0.3f, 10.0f,
                                                     damping);
        EXPECT_NEAR(exactPosition.y, position, 0.005) << damping;
        EXPECT_NEAR(exactVelocity.y, velocity, 0.005) << damping;
    }
    float position = 3.0f;
    float velocity = -4.0f;
    // The fast variant moves the position by the velocity it has just computed: 3 + -22 * 0.5 =
    // -8.
    DampedSpring::CalcDampedSimpleHarmonicMotionFast(position, velocity, 1.0f, 0.5f, 10.0f, 0.5f);
    EXPECT_EQ(std::pair(position, velocity), std::pair(-8.0f, -22.0f));
}

struct Spring : testing::Test {
    Spring() {
        spring.SetCompletedAction([this](int value) { completions.push_back(value); }, 7);
    }

    /// The greatest scale on the way to the next completion.
    float PeakUntilCompletion() {
        float peak = 0.0f;
        // The condition samples the scale while the world runs and ends at the first completion,
        // so the list must be empty on entry.
        EXPECT_TRUE(world.RunUntil([&] {
            peak = std::max(peak, object.LocalScale().x);
            return !completions.empty();
        }));
        return peak;
    }

    // Members are initialised in the order of their declaration, so the world must come before the
    // references that are looked up in it.
    TestWorld world{R"({"SpringTransformChange": {"propertyToChange": "Scale"}})"};
    SpringTransformChange& spring = world.First<SpringTransformChange>();
    engine::SceneObject& object = spring.Object();
    std::vector<int> completions;
};

TEST_F(Spring, OvershootsSnapsAndThenHoldsItsValue) {
    spring.SetGoalValueX(10.0f);
    EXPECT_GT(PeakUntilCompletion(), 10.5f);
    // A foreign scale written after the completion is replaced by the goal again, without a second
    // completion. Z follows X, while Y was given no goal and stays at 1.
    object.SetLocalScale(glm::vec3{2.0f});
    world.Frames(3);
    EXPECT_EQ(object.LocalScale(), glm::vec3(10.0f, 1.0f, 10.0f));
    EXPECT_THAT(completions, ElementsAre(7));
}

TEST_F(Spring, OpposedVelocitiesCompleteAtOnceButNotWhilePaused) {
    // From a scale of 1 the goals lie 4 above and 4 below, so both axes start with equal and
    // opposite velocities. The spring then counts as finished after a single running frame and
    // snaps to its goals.
    spring.SetGoalValue(5.0f, -3.0f).DestroyComponentOnComplete();
    engine::Clock::Get().SetTimeScale(0.0f);
    world.Frames(5);
    EXPECT_EQ(object.LocalScale(), glm::vec3{1.0f});
    engine::Clock::Get().SetTimeScale(1.0f);
    world.Frames();
    EXPECT_EQ(object.LocalScale(), glm::vec3(5.0f, -3.0f, 5.0f));
    EXPECT_EQ(object.Get<SpringChange>(), nullptr);
}

TEST_F(Spring, AnExplosionCompletesOnlyOnItsReturnHoweverOftenItIsSetOff) {
    // A completed explosion reports -1 instead of the 7 set in the fixture, and it does so back at
    // the original scale, once for both calls.
    spring.DisableObjectOnComplete().Explode(1.5f).Explode(1.5f);
    EXPECT_GT(PeakUntilCompletion(), 1.4f);
    EXPECT_THAT(completions, ElementsAre(-1));
    EXPECT_EQ(object.LocalScale(), glm::vec3{1.0f});
    EXPECT_FALSE(object.IsActive());
}

TEST(InterfaceSprings, DriveARectangleAndALabel) {
    TestWorld world{R"({"Canvas": {}, "children": [{"name": "Sign", "Rectangle": {"size": [100, 40]},
        "Label": {"color": [1, 0, 0, 1]},
        "SpringRectTransformChange": {"propertyToChange": "RectSizeDelta"}, "SpringTextChange": {}}]})"};
    auto& label = world.First<engine::Label>();
    world.First<SpringRectTransformChange>().SetGoalValueX(200.0f);
    world.First<SpringTextChange>().SetGoalValueX(50.0f);
    world.Wait(2.0f);
    EXPECT_EQ(world.Named<engine::Rectangle>("Sign").Size(), glm::vec2(200.0f, 40.0f));
    EXPECT_EQ(label.FontSize(), 50.0f);

    // A finished text spring lets go of its property: neither the next frame nor the later spring
    // on the transparency pulls the font size back from 12 to 50.
    label.SetFontSize(12.0f);
    world.Frames();
    world.First<SpringTextChange>().SetProperty(SpringProperties::TextProperty::Transparency).SetGoalValueX(0.25f);
    world.Wait(2.0f);
    EXPECT_EQ(label.FontSize(), 12.0f);
    EXPECT_EQ(label.GetColor(), engine::Color(1.0f, 0.0f, 0.0f, 0.25f));
}

TEST(SpeechBubble, TypesWholeCharactersAndWholeTags) {
    // Each case lists the successive texts. A tag appears together with the character before it,
    // and leading tags form a step of their own. A "<" that no ">" closes counts as a plain
    // character, and "é" is one step although it takes two bytes in UTF-8.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"ab", {"", "a", "ab"}},
        {"a<b>c</b>", {"", "a<b>", "a<b>c</b>"}},
        {"<b><color=acid>xy", {"", "<b><color=acid>", "<b><color=acid>x", "<b><color=acid>xy"}},
        {"1<2", {"", "1", "1<", "1<2"}},
        {"é!", {"", "é", "é!"}},
    };
    for (const auto& [text, expected] : cases) {
        // The index 1 counts from zero, so it selects the text of the case and not the "-" before
        // it.
        TestWorld world{
            R"({"template": "SpeechBubble", "Dialogue": {"trigger": true, "currentDisplayText": 1, "itemInfo": ["-", ")" +
            text + "\"]}}"};
        std::vector<std::string> shown{""};
        for (int frame = 0; frame < 30; ++frame) {
            world.Frames();
            // Recording changes alone makes the result independent of how many frames each
            // character stays.
            if (const std::string& now = world.First<engine::WorldText>().Text(); now != shown.back()) {
                shown.push_back(now);
            }
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST(SpeechBubble, IsHiddenUntilAWirePopsItAndFacesAwayFromTheCamera) {
    TestWorld world{R"({"name": "Eye", "position": [3, 9, -3], "rotation": [45, -45, 0], "Camera": {}},
        {"template": "SpeechBubble", "position": [6, 9, -3], "Dialogue": {"itemInfo": ["Hi"]}},
        {"ChangeableValues": {"OnChanged": [{"target": "SpeechBubble", "action": "SetTrigger", "argument": true}]}})"};
    engine::SceneObject& bubble = world.Named("SpeechBubble");
    world.Wait(0.5f);
    EXPECT_EQ(bubble.LocalScale(), glm::vec3{0.0f});
    // The first stored value fires OnChanged, whose wire calls SetTrigger on the bubble by name.
    world.First<ChangeableValues>().SetValueY(1.0f);
    world.Wait(2.0f);
    EXPECT_EQ(bubble.LocalScale(), glm::vec3{1.0f});
    EXPECT_THAT(bubble.Forward(), IsNear(world.Named("Eye").Forward()));

    Billboard::Update(bubble, false);
    EXPECT_THAT(bubble.Forward(), IsNear(-engine::WorldRight));
}

TEST(SpeechBubble, FinishesATextThatWasCutShortByHidingIt) {
    TestWorld world{R"({"name": "Room", "children": [
        {"template": "SpeechBubble", "Dialogue": {"trigger": true, "itemInfo": ["A rather long text"]}}]})"};
    engine::SceneObject& room = world.Named("Room");
    world.Wait(0.1f);
    // Hiding the parent interrupts the typing without touching the bubble's own trigger, so the
    // text has to be completed after the room is shown again.
    room.SetActive(false);
    world.Frames();
    room.SetActive(true);
    world.Wait(1.0f);
    EXPECT_EQ(world.First<engine::WorldText>().Text(), "A rather long text");
}

TEST(SpeechBubble, PopsOutTheDurationAfterItHasBeenTyped) {
    TestWorld world{
        R"({"template": "SpeechBubble", "Dialogue": {"trigger": true, "duration": 2, "itemInfo": ["Hi"]}})"};
    const engine::SceneObject& bubble = world.Named("SpeechBubble");
    world.Wait(1.5f);
    EXPECT_EQ(bubble.LocalScale(), glm::vec3{1.0f});
    // The waits add up: at 1.5 s the bubble still stands, and at 3 s the duration of 2 s has run
    // out.
    world.Wait(1.5f);
    EXPECT_EQ(bubble.LocalScale(), glm::vec3{0.0f});
}

TEST(SpeechBubble, SlidesBackOntoTheScreenWhereItWouldReachPastAnEdge) {
    TestWorld world{R"({"name": "Eye", "rotation": [45, -45, 0], "Camera": {}},
        {"name": "Speaker", "children": [
            {"template": "SpeechBubble", "Dialogue": {"trigger": true, "itemInfo": ["Feeeed us, feeeed us..."]}}]})"};
    const auto& camera = world.First<engine::Camera>();
    const auto& text = world.First<engine::WorldText>();
    const auto onScreen = [&](glm::vec3 point) {
        const glm::vec2 pixel = camera.WorldToScreen(point);
        // Half a pixel of tolerance on every side absorbs rounding in the projection.
        return glm::all(glm::greaterThanEqual(pixel, glm::vec2{-0.5f})) &&
               glm::all(glm::lessThanEqual(pixel, engine::Screen::Get().Size() + 0.5f));
    };
    // Past the upper, lower, left and right edges.
    for (const glm::vec3 place : {glm::vec3{-6, 0, 6}, {8, 0, -8}, {-7, 0, -7}, {7, 0, 7}}) {
        world.Named("Speaker").SetPosition(place);
        world.Wait(1.0f);
        const engine::Bounds bounds = text.WorldBounds();
        EXPECT_TRUE(onScreen(bounds.min) && onScreen(bounds.max)) << place.x << ", " << place.z;
    }
    // Back in the middle, a single frame restores the offset of 2.1 above the speaker, so earlier
    // corrections must not add up.
    world.Named("Speaker").SetPosition({});
    world.Frames();
    EXPECT_THAT(world.Named("SpeechBubble").LocalPosition(), IsNear({0, 2.1f, 0}));
}

TEST(SpeechBubble, WithoutATextComplainsAndStaysHidden) {
    TestWorld world{R"({"template": "SpeechBubble", "Dialogue": {"trigger": true}})"};
    world.Wait(0.5f);
    // One error is expected for the whole half second, not one per frame.
    EXPECT_EQ(world.TakeErrors().size(), 1U);
    EXPECT_EQ(world.Named("SpeechBubble").LocalScale(), glm::vec3{0.0f});
}

TEST(TutorialTexts, ShowOnlyTheTextOfTheRoomEntered) {
    TestWorld world{R"({"name": "A"}, {"name": "B"}, {"EventChannel": {"enabled": false}},
        {"TutorialTextBehaviour": {"roomsTutorialText": [{"roomId": 1, "parrentObject": "B"}, {"roomId": 0, "parrentObject": "A"}]}})"};
    // The list names room 1 before room 0, so a text must be found by its id and not by its
    // position. The id -1 belongs to no entry and hides both.
    for (const int room : {1, 0, -1}) {
        EventChannel::Instance()->TriggerRoomEnter(room);
        EXPECT_EQ(world.Named("A").IsActive(), room == 0);
        EXPECT_EQ(world.Named("B").IsActive(), room == 1);
    }
}

TEST(SmallEffects, AMoverGoesRoundItsPointsAndPassesOverOneThatIsGone) {
    TestWorld world{R"({"name": "A", "position": [3, 0, 0]}, {"name": "B", "position": [3, 0, 2]},
                       {"name": "Drone", "MoveBetweenPoints": {"points": ["A", "B"]}})"};
    // A frame of 1 s covers 2 units. From the origin the drone gets to x = 2, then stops at A
    // after 1 unit instead of carrying the rest on, then covers the 2 units to B and returns.
    for (const glm::vec3 expected : {glm::vec3{2, 0, 0}, {3, 0, 0}, {3, 0, 2}, {3, 0, 0}}) {
        world.Frames(1, 1.0f);
        EXPECT_THAT(world.Named("Drone").Position(), IsNear(expected));
    }
    world.Named("B").Destroy();
    world.Frames(5);
    EXPECT_THAT(world.Named("Drone").Position(), IsNear({3, 0, 0}));
}

TEST(SmallEffects, ABlinkRestartsAndEndsEvenAnEnabledOutline) {
    TestWorld world{R"({"MeshRenderer": {}, "OutlineBlink": {}})"};
    auto& blink = world.First<OutlineBlink>();
    const auto isShownAfter = [&](float seconds) {
        world.Wait(seconds);
        return world.First<engine::Renderer>().IsEnabled();
    };
    EXPECT_FALSE(isShownAfter(0.0f));
    blink.Blink();
    EXPECT_TRUE(isShownAfter(0.1f));
    // The second blink starts 0.1 s after the first. The outline still shows 0.2 s after the first
    // but is gone 0.2 s after the second, which proves the restart, and the call to Enable does
    // not prolong it.
    blink.Blink();
    blink.Enable();
    EXPECT_TRUE(isShownAfter(0.1f));
    EXPECT_FALSE(isShownAfter(0.1f));
    blink.Blink();
    // Disable cancels the running blink, so the Enable after it has no end and the outline still
    // shows after 1 s.
    blink.Disable();
    blink.Enable();
    EXPECT_TRUE(isShownAfter(1.0f));
}

TEST(SmallEffects, ValuesAnnounceOnlyTheFirstStoreWhichCanStartParticles) {
    TestWorld world{R"({"ParticleEffect": {}, "ParticlePlay": {},
                        "ChangeableValues": {"OnChanged": [{"component": "ParticlePlay", "action": "Play"}]}})"};
    auto& values = world.First<ChangeableValues>();
    std::vector<glm::vec2> seen;
    values.OnChanged.Add(&world, [&] { seen.emplace_back(values.x, values.y); });
    // The listener sees (1, 0): X is stored and announced before Y receives its 2. Neither that Y
    // nor the later X of 3 is announced.
    values.SetValue(1.0f, 2.0f);
    values.SetValueX(3.0f);
    EXPECT_THAT(seen, ElementsAre(glm::vec2(1.0f, 0.0f)));
    EXPECT_TRUE(world.First<engine::ParticleEffect>().IsPlaying());
}

} // namespace
} // namespace game
