/*
 * Drives state machines and timelines through whole frames of chosen length and checks the order
 * of their callbacks and the pose they leave. Objects are built from JSON, so the helper behaviour
 * and component cannot be handed the fixture; they raise lines on a shared event instead, which
 * the fixture collects into a story. Poses are read from one object, the arm, whose expected
 * positions follow from the keys, easing and fades written in each test.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/Schema.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

Event<std::string> told;

struct Chronicler : StateBehaviour {
    static void Describe(Schema<Chronicler>& /*schema*/) {}
    void OnStateEnter(Animator& animator) override { told.Raise(fmt::format("enter {}", animator.StateName())); }
    void OnStateUpdate(Animator& /*animator*/, float time) override { told.Raise(fmt::format("at {}", time)); }
    void OnStateExit(Animator& /*animator*/) override { told.Raise("exit"); }
};
ENGINE_STATE_BEHAVIOUR(Chronicler);

struct Bell : Component {
    // Registering the method under a name is what lets clip events and timeline cues call it from
    // JSON.
    static void Describe(Schema<Bell>& schema) { schema.Action("Ring", &Bell::Ring); }
    void Ring() { told.Raise("ring"); }
};
ENGINE_COMPONENT(Bell);

struct Animation : testing::Test {
    Animation() {
        // The world is the listener's owner, so the shared event stops calling this fixture once
        // its world is gone.
        told.Add(&world, [this](const std::string& line) { story.push_back(line); });
    }

    // The text is pasted in as the remaining members of the machine, after its parameters and
    // parts. Doubled braces are literal ones for fmt.
    Animator& Load(std::string_view machine) {
        world.LoadObjects(fmt::format(R"({{"name": "Rig", "Bell": {{}}, "Animator": {{"machine": {{
            "parameters": {{"Go": "Trigger", "Up": "Bool", "Mix": "Float"}}, "parts": {{"Arm": "Body/Arm"}}, {}}}}},
            "children": [{{"name": "Body", "children": [{{"name": "Arm", "position": [0, 0, 5]}}]}}]}})",
                                      machine));
        return world.First<Animator>();
    }

    // Phases are fractions of the length of 2 seconds, so the lamp's cue falls at 0.5 seconds and
    // the bell's at the very end. The arm moves 8 units in all, 4 a second.
    TimelinePlayer& LoadTimeline() {
        world.LoadObjects(R"({"name": "Rig", "Bell": {}, "TimelinePlayer": {"length": 2,
            "tracks": [{"target": "Arm", "position": [[0, 0], [1, [8, 0, 0], "Linear"]]}],
            "cues": [{"phase": 0.25, "actions": [{"target": "Lamp", "action": "SetActive", "argument": true}]},
                     {"phase": 1, "actions": [{"action": "Ring"}]}]}},
            {"name": "Arm", "position": [0, 0, 5]}, {"name": "Lamp", "active": false})");
        auto& timeline = world.First<TimelinePlayer>();
        timeline.OnStopped.Add(&world, [](TimelinePlayer&) { told.Raise("stopped"); });
        timeline.Play();
        return timeline;
    }

    // Advances by a single frame of the given length. The arm rests at z = 5 while the keys give z
    // = 0, so the check holds only if keyed positions are added to the resting place.
    float ArmAfter(float seconds) {
        world.Frames(1, seconds);
        EXPECT_EQ(world.Named("Arm").Position().z, 5.0f);
        return world.Named("Arm").Position().x;
    }

    // Declared before the world so that it outlives it: a line told while the world is being torn
    // down still has somewhere to go.
    std::vector<std::string> story;
    TestWorld world;
};

constexpr std::string_view Relay = R"(
    "states": {"Wait": {"clip": {}},
               "Act": {"clip": {"events": {"Ring": 0.5}}, "next": "Loop", "behaviours": {"Chronicler": {}}},
               "Loop": {"clip": {"loops": true, "events": {"Ring": 0}}, "behaviours": {"Chronicler": {}}}},
    "transitions": [{"from": "Wait", "trigger": "Go", "when": {"Up": true}, "to": "Act"}])";

TEST_F(Animation, ATriggerWaitsForItsTransitionAndALongFrameSkipsNothing) {
    Animator& animator = Load(Relay);
    animator.SetTrigger("Go");
    // Go alone is not enough, as the transition also wants Up; the trigger stays set meanwhile
    // instead of lapsing after a frame.
    world.Frames(5);
    EXPECT_EQ(animator.StateName(), "Wait");

    animator.SetBool("Up", true);
    world.Frames(1, 2.5f);
    EXPECT_FALSE(animator.IsTriggerSet("Go"));
    // The 2.5 seconds are split up. Act uses 1 second, ringing at 0.5, and hands the other 1.5 to
    // Loop, which rings at 0 and again on wrapping at 1. Updates report the time reached in each
    // state.
    EXPECT_THAT(story, ElementsAre("enter Act", "ring", "at 1", "exit", "enter Loop", "ring", "ring", "at 1.5"));
}

TEST_F(Animation, ACallbackMayDestroyItsObjectAndChangeTheScene) {
    Animator& animator = Load(Relay);
    const Ref<Animator> first = &animator;
    // Runs on the very first line, "enter Act", while the animator is still in the middle of its
    // frame. The 10 seconds would carry it past the ring at 0.5, so no ring means that it stopped
    // at once.
    told.Add(&world, [&](const std::string&) {
        animator.Object().Destroy();
        SceneDirector::Get().RequestReload();
    });
    animator.SetBool("Up", true);
    animator.SetTrigger("Go");
    world.Frames(1, 10.0f);
    EXPECT_FALSE(first);
    EXPECT_THAT(story, testing::Not(testing::Contains("ring")));
    // This is a new animator from the reloaded scene, back in its first state.
    EXPECT_EQ(world.First<Animator>().StateName(), "Wait");
}

TEST_F(Animation, KeysEaseLoopBlendAndFade) {
    Animator& animator = Load(R"(
        "clips": {"Swing": {"loops": true, "tracks": {"Arm": {"position": [[0.25, [0, 0, 0], "Linear"], [0.75, [8, 0, 0], "In"]]}}},
                  "Far": {"tracks": {"Arm": {"position": [20, 0, 0]}}},
                  "Turned": {"base": "Far", "tracks": {"Arm": {"rotation": [0, 90, 0]}}}},
        "states": {"Swing": {"blend": {"clip": "Far", "by": "Mix"}}, "Turned": {}},
        "transitions": [{"from": "Swing", "when": {"Up": true}, "to": "Turned", "fade": 2}])");
    // A key's easing shapes the way towards it. At 0.5 the arm is halfway to the key at 0.75, and
    // easing in gives 8 * 0.5 * 0.5 = 2.
    EXPECT_FLOAT_EQ(ArmAfter(0.5f), 2.0f);
    // At 1.0 it is halfway along the wrap from 0.75 to 1.25, which is linear from 8 to 0.
    EXPECT_FLOAT_EQ(ArmAfter(0.5f), 4.0f);
    animator.SetFloat("Mix", 0.5f);
    // One loop later Swing is at 4 again, and half of Far's 20 is mixed in: (4 + 20) / 2 = 12.
    EXPECT_FLOAT_EQ(ArmAfter(1.0f), 12.0f);
    animator.SetBool("Up", true);
    // The fade is 0.5 / 2 = a quarter done. It starts from the pose held at 12, not from a Swing
    // that moves on: 12 * 0.75 + 20 * 0.25 = 14.
    EXPECT_FLOAT_EQ(ArmAfter(0.5f), 14.0f);
    EXPECT_FLOAT_EQ(ArmAfter(9.0f), 20.0f);
    // The position comes from the base clip Far and the rotation from Turned itself.
    EXPECT_THAT(world.Named("Arm").Forward(), IsNear(WorldRight));
}

TEST_F(Animation, ARingOfOpenTransitionsDoesNotHangTheFrame) {
    // Neither transition has a condition, so both are open at all times and a frame has to stop
    // following them by itself. Mix is a Float, so setting it as a Bool is logged rather than
    // thrown.
    Load(R"("states": {"A": {"clip": {}}, "B": {"clip": {}}},
            "transitions": [{"from": "A", "to": "B"}, {"from": "B", "to": "A"}])")
        .SetBool("Mix", true);
    world.Frames(2);
    EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr("no Bool parameter \"Mix\"")));
}

TEST_F(Animation, MistakesInAMachineStopTheLoad) {
    // Each fragment is completed by Load, which declares only the part Arm and the parameters Go,
    // Up and Mix. A state that names no clip looks for one with its own name, hence the second
    // case.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"("states": {})", "at least one state"},
        {R"("states": {"A": {}})", "one of the \"clips\""},
        {R"("states": {"A": {"clip": {}, "next": "B"}})", "one of the \"states\""},
        {R"("states": {"A": {"clip": {"length": 0}}})", "a number from 0.01"},
        {R"("states": {"A": {"clip": {"tracks": {"Leg": {}}}}})", "one of the \"parts\""},
        {R"("states": {"A": {"clip": {"tracks": {"Arm": {"scale": [[1, 1], [0, 2]]}}}}})", "later than"},
        {R"("states": {"A": {"clip": {}, "behaviours": {"Poet": {}}}})", "Chronicler"},
        {R"("states": {"A": {"clip": {}}}, "transitions": [{"from": "A", "to": "A", "trigger": "Up"}])", "a Trigger"},
        {R"("states": {"A": {}}, "clips": {"A": {"base": "A"}})", "the name of a clip"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { Load(mistake.first); }, testing::ThrowsMessage<DataError>(HasSubstr(mistake.second)));
    }
}

TEST_F(Animation, ATimelinePlaysOnceInGameTimeAndPutsThingsBack) {
    TimelinePlayer& timeline = LoadTimeline();
    EXPECT_FLOAT_EQ(ArmAfter(0.25f), 1.0f);
    EXPECT_FALSE(world.Named("Lamp").IsActive());
    timeline.Play();
    // Playing again while it runs does not start over, or the arm would be back at 1.
    EXPECT_FLOAT_EQ(ArmAfter(0.25f), 2.0f);
    EXPECT_TRUE(world.Named("Lamp").IsActive());

    Clock::Get().SetTimeScale(0.0f);
    EXPECT_FLOAT_EQ(ArmAfter(5.0f), 2.0f);
    Clock::Get().SetTimeScale(1.0f);
    // The frame overshoots the end, yet the cue at phase 1 still rings before the stop is
    // reported, and the arm returns to its place.
    EXPECT_FLOAT_EQ(ArmAfter(5.0f), 0.0f);
    world.Frames(3);
    EXPECT_THAT(story, ElementsAre("ring", "stopped"));
}

TEST_F(Animation, ATimelineReportsBeingSwitchedOffButNotBeingUnloaded) {
    LoadTimeline().SetEnabled(false);
    // This timeline is still playing when the next load takes its scene away, so a second
    // "stopped" would come from the unloading.
    LoadTimeline();
    world.LoadObjects("");
    EXPECT_THAT(story, ElementsAre("stopped"));
}

} // namespace
} // namespace engine
