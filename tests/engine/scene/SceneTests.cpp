/*
 * Builds scenes, templates and broken files from JSON text and checks how objects come to life,
 * find each other, run over time and go away. Probe components announce each lifecycle hook
 * through one static event; the fixture gathers those lines, and a test takes them away to compare
 * their order. Faulty files go through SceneDirector instead, and the errors the world has
 * collected are matched against the place and cause they should name. Scene changes and
 * destruction that are asked for during play take effect as frames run, so most tests step the
 * world before they look.
 */
#include "engine/core/Clock.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/Template.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Logs its hooks, and has a setting of every sort.
struct Probe : Component {
    static void Describe(Schema<Probe>& schema) {
        // The limits given here are the ones quoted when a file is refused: "expected a number
        // from 0 to 10".
        schema.Setting("amount", &Probe::amount).Between(0, 10);
        // An object placed through the plan gets its cell here without the file naming it; the
        // template and plan tests rely on that.
        schema.Setting("home", &Probe::home).DefaultsToCell();
        schema.Setting("partner", &Probe::partner);
        schema.Setting("spawn", &Probe::spawn);
        schema.Setting("onPoke", &Probe::onPoke);
        schema.Setting("next", &Probe::next).NamesScene();
        schema.Action("SetAmount", &Probe::SetAmount);
        schema.Action("Poke", &Probe::Poke);
    }

    using Component::CallLater;
    using Component::CancelCalls;
    using Component::StartRoutine;

    void SetAmount(float value) { amount = value; }
    // Passes amount on to the listeners. Since Poke is also an action, a file can wire onPoke back
    // to it and so form a circle.
    void Poke() { onPoke.Raise(amount); }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(std::string_view hook) const { OnHook.Raise(fmt::format("{} {}", Object().Name(), hook)); }

    // Static, so one subscription hears every Probe, including those of scenes loaded later and
    // the EarlyProbes derived from it.
    static inline Event<std::string> OnHook;
    float amount = 1.0f;
    Cell home;
    Ref<Probe> partner;
    std::shared_ptr<Template> spawn;
    EventList<float> onPoke;
    std::string next;
};
ENGINE_COMPONENT(Probe);

// A Probe that goes ahead of the others and may exist only once. As it extends Probe it takes the
// same settings, and a search for Probes finds it too.
struct EarlyProbe : Probe, Singleton<EarlyProbe> {
    static void Describe(Schema<EarlyProbe>& schema) {
        schema.Extends<Probe>();
        schema.ExecutionOrder(-1);
    }
    void OnCreate() override {
        // A second instance fails to claim the place and so announces no creation. Its object is
        // gone once the scene is loaded, as the singleton test checks.
        if (ClaimInstance()) {
            Probe::OnCreate();
        }
    }
};
ENGINE_COMPONENT(EarlyProbe);

/// Finds nothing that it needs.
struct Complainer : Component {
    static void Describe(Schema<Complainer>& /*schema*/) {}
    void OnStart() override { Log::Error("there is nothing to lean on"); }
};
ENGINE_COMPONENT(Complainer);

struct SceneTest : testing::Test {
    SceneTest() {
        Probe::OnHook.Add(&world, [this](const std::string& hook) { hooks.push_back(hook); });
    }
    std::vector<std::string> TakeHooks() { return std::exchange(hooks, {}); }

    // Declared before the world and therefore destroyed after it, so a hook raised while the world
    // is torn down still has a list to write to.
    std::vector<std::string> hooks;
    TestWorld world;
};

TEST_F(SceneTest, HooksGoByExecutionOrderThenFileOrderAndWaitForActivation) {
    world.LoadObjects(R"({"name": "A", "Probe": {}}, {"name": "B", "EarlyProbe": {}},
                         {"name": "Off", "active": false, "children": [{"name": "C", "Probe": {}}]})");
    // B goes first by its execution order of -1, although the file lists A first. Creating and
    // enabling go together object by object, while starting waits until all are enabled. C is
    // silent because its parent is inactive.
    EXPECT_THAT(TakeHooks(), ElementsAre("B create", "B enable", "A create", "A enable", "B start", "A start"));
    EXPECT_EQ(Scene::Get().All<Probe>().size(), 2U);
    EXPECT_EQ(Scene::Get().All<Probe>(Inactive::Include).size(), 3U);

    world.Named("Off").SetActive(true);
    // Activation creates and enables at once, but the start waits for the next frame.
    EXPECT_THAT(TakeHooks(), ElementsAre("C create", "C enable"));
    world.Frames();
    EXPECT_THAT(TakeHooks(), ElementsAre("C start"));

    const Ref<Probe> doomed = &world.Named<Probe>("C");
    world.Named("Off").Destroy();
    // Destroying only marks the object: the reference holds until the frame has run, though
    // searches already leave the object out. The disable and destroy hooks come with that frame.
    EXPECT_TRUE(doomed);
    EXPECT_EQ(Scene::Get().All<Probe>().size(), 2U);
    world.Frames();
    EXPECT_FALSE(doomed);
    EXPECT_THAT(TakeHooks(), ElementsAre("C disable", "C destroy"));
}

TEST_F(SceneTest, TheFirstSingletonWinsAndNoneOutlivesItsScene) {
    world.LoadObjects(R"({"name": "A", "EarlyProbe": {}}, {"name": "B", "EarlyProbe": {}}, {"name": "Kept"})");
    EXPECT_EQ(EarlyProbe::Instance(), &world.Named<EarlyProbe>("A"));
    EXPECT_EQ(Scene::Get().Find("B"), nullptr);
    Scene::KeepAcrossLoads(world.Named("Kept"));
    // Loading an empty scene ends the one that held A, and the singleton's place is free again,
    // while the kept object is carried over.
    world.LoadObjects("");
    EXPECT_EQ(EarlyProbe::Instance(), nullptr);
    EXPECT_NE(Scene::Get().Find("Kept"), nullptr);
}

TEST_F(SceneTest, ANewParentKeepsThePlaceInTheWorld) {
    world.LoadObjects(R"({"name": "Arm", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2},
                         {"name": "Ball", "position": [5, 2, 3]})");
    SceneObject& ball = world.Named("Ball");
    ball.SetParent(&world.Named("Arm"));
    EXPECT_THAT(ball.Position(), IsNear({5, 2, 3}));
    // The ball is 4 along x from the arm. Seen from an arm turned 90 degrees about y, x becomes
    // the arm's forward axis, and its scale of 2 halves the distance: (0, 0, 2).
    EXPECT_THAT(ball.LocalPosition(), IsNear({0, 0, 2}));
    EXPECT_THAT(ball.Forward(), IsNear(WorldForward));
    EXPECT_THAT(ball.Scale(), IsNear({1, 1, 1}));
    world.Named("Arm").SetPosition({0, 0, 0});
    // Keeping the place holds only for the change of parent; afterwards the ball moves along with
    // the arm.
    EXPECT_THAT(ball.Position(), IsNear({4, 0, 0}));
}

TEST_F(SceneTest, TemplatesAreOverriddenAndPlacedByCellOrByThePlan) {
    world.AddAsset("templates/Post.json", R"({"position": [0, 1, 0], "Probe": {"amount": 2, "partner": "Top"},
                                              "children": [{"name": "Top", "Probe": {}}]})");
    world.AddAsset("templates/Fence.json", R"({"fill": {"p": "Post"}})");
    // The last row of the plan is row 0, so its letters p stand at (2, 1) and (0, 0).
    world.LoadScene(R"({"plan": ["..p",
                                 "p.."],
        "objects": [{"template": "Post", "name": "Own", "cell": [1, 1], "overrides": {"Top": {"Probe": {"amount": 5}}}},
                    {"template": "Fence", "name": "Filled", "fill": {"*": {}}, "within": [1, 0, 2, 1]}]})");
    const auto& own = world.Named<Probe>("Own");
    // The middle of cell (1, 1) in x and z, with the height of 1 taken from the template.
    EXPECT_THAT(own.Object().Position(), IsNear({1.5f, 1, 1.5f}));
    EXPECT_EQ(own.amount, 2);
    // The override reaches the child Top by name, and partner points at this copy's own Top, not
    // at that of another Post.
    EXPECT_EQ(own.partner->amount, 5);
    // The limits run from cell (1, 0) to (2, 1), both included. One p lies within them and gives
    // one Post; the star fills all four cells.
    ASSERT_EQ(world.Named("Filled").Children().size(), 1U + 4U);
    EXPECT_EQ(world.Named<Probe>("Post").home, (Cell{2, 1}));
    EXPECT_EQ(world.Named<Probe>("Post").partner->amount, 1);
}

TEST_F(SceneTest, APlanRowWithALetterOfMoreThanOneByteIsRefusedAtItsColumn) {
    const auto load = [&](std::string_view row) {
        world.LoadScene(fmt::format(R"({{"plan": ["#########",
                                                  "{}"], "objects": [{{"fill": {{"v": {{"name": "Post", "Probe": {{}}}}}}}}]}})",
                                    row));
    };
    // The letter é takes two bytes in UTF-8 and would push everything after it one place to the
    // right, so the row is refused. Its column is counted from 1.
    EXPECT_THAT([&] { load("#..é.v..#"); },
                testing::ThrowsMessage<DataError>(testing::StartsWith(
                    R"(Test.json:2: /plan/1: expected characters of one byte each, found "é" at column 4)")));
    load("#.. .v..#");
    // The same row with a space in that place loads, and v stands at index 5, counted from 0.
    EXPECT_EQ(world.Named<Probe>("Post").home, (Cell{5, 0}));
}

TEST_F(SceneTest, AClonePointsInsideItselfAndKeepsWhatLiesOutside) {
    world.LoadObjects(R"({"name": "Outside", "Probe": {}},
        {"name": "Original", "children": [{"name": "Inside", "Probe": {"partner": "Outside"}}],
         "Probe": {"partner": "Inside", "onPoke": [{"target": "Inside", "action": "SetAmount"},
                                                   {"target": "Outside", "action": "SetAmount", "argument": 9}]}})");
    const Probe& clone = *Scene::Get().Adopt(world.Named("Original").Copy()).Get<Probe>();
    // The first wire has no argument and passes on the 4 that is raised; the second has its own
    // and sends 9 whatever is raised.
    clone.onPoke.Raise(4.0f);
    // The clone's partner is its own copy of Inside, so the 4 lands there and the original's
    // Inside keeps its default of 1. Outside is not part of what was copied, and both share it.
    EXPECT_EQ(clone.partner->Object().Parent(), &clone.Object());
    EXPECT_EQ(clone.partner->amount, 4);
    EXPECT_EQ(clone.partner->partner->amount, 9);
    EXPECT_EQ(world.Named<Probe>("Original").partner->amount, 1);
}

TEST_F(SceneTest, WiresInACircleAreEachCutShortWithAnError) {
    world.LoadObjects(R"({"Probe": {"onPoke": [{"action": "Poke"}, {"action": "Poke"}]}})");
    // Each of the two wires leads straight back to Poke and is cut with one error. Poking again
    // must give the same two errors, which shows that the guard is lifted after each raise.
    for (int time = 0; time < 2; ++time) {
        world.First<Probe>().Poke();
        EXPECT_THAT(world.TakeErrors(), testing::AllOf(testing::SizeIs(2), testing::Each(HasSubstr("in a circle"))));
    }
}

TEST_F(SceneTest, ABrokenFileSaysWhereAndWhatAndLeavesTheRunningSceneAlone) {
    world.AddAsset("templates/Hen.json", R"({"children": ["Egg"]})");
    world.AddAsset("templates/Egg.json", R"({"template": "Hen"})");
    world.AddAsset("templates/Spawner.json", R"({"Probe": {"spawn": "Spawner"}})");
    const std::pair<std::string, std::string> cases[] = {
        {"\n{\"Probe\": {\"amount\": 11\n}}", ":2: /objects/0/Probe/amount: expected a number from 0 to 10, found 11"},
        {R"({"Probe": {"amount": "x"}})", R"(expected a number, found "x")"},
        {R"({"Probe": {"amont": 1}})", "/amont: unknown key; expected one of enabled, amount"},
        {R"({"scale": 3e38})", "expected a number from -1000000 to 1000000"},
        {"\n{\"scale\": 1e999}", ":2: expected a number of at most 1.7976931348623157e+308, found 1e999"},
        {R"({"Prob": {}})", "unknown component"},
        {R"({"layer": "Nope"})", "expected one of the project's layers"},
        {R"({"name": "A", "name": "B"})", R"(expected "name" only once)"},
        {R"({"Probe": {"partner": "Nobody"}})", "expected the name of an object"},
        {R"({"name": "A"}, {"Probe": {"partner": "A"}})", "expected an object with a"},
        {R"({"name": "A"}, {"name": "A"}, {"Probe": {"partner": "A"}})", R"(2 objects are named "A")"},
        {R"({"Probe": {"onPoke": [{"action": "Jump"}]}})", "expected an action of"},
        {R"({"Probe": {"onPoke": [{"action": "SetActive"}]}})", R"(expected a member "argument")"},
        {R"({"Probe": {"next": "Nowhere"}})",
         R"(/next: expected the name of a scene among the assets, found "Nowhere")"},
        {R"("../project")", "among the assets"},
        {R"("Hen")", "Egg.json:1: /template: \"Hen\" is part of a cycle"},
        {R"("Spawner")", "is part of a cycle"},
        {"{", ":1: unexpected"},
        {std::string(100'000, '['), "levels of nesting"},
    };
    world.LoadObjects(R"({"name": "Running"})");
    int number = 0;
    for (const auto& [objects, message] : cases) {
        // A name of its own for each case, so no case can meet the asset of an earlier one.
        const std::string name = fmt::format("Broken{}", number++);
        world.AddAsset("scenes/" + name + ".json", R"({"objects": [)" + objects + "]}");
        SceneDirector::Get().RequestLoad(name);
        world.Frames();
        // Exactly one error for each file; a further complaint that follows from the first would
        // fail here.
        EXPECT_THAT(world.TakeErrors(), ElementsAre(HasSubstr(message)));
        EXPECT_NE(Scene::Get().Find("Running"), nullptr);
    }
}

TEST_F(SceneTest, WhatATemplateLacksInOneSceneIsToldWhereThatSceneUsesIt) {
    // The template names a Dog that it does not contain, so whether it is complete depends on the
    // scene that uses it.
    world.AddAsset("templates/Leash.json", R"({"children": [{"Probe": {"partner": "Dog"}}]})");
    world.AddAsset("scenes/Kennel.json", R"({"objects": [{"name": "Dog", "Probe": {}}, "Leash"]})");
    world.AddAsset("scenes/Yard.json", "{\"objects\": [{\"name\": \"Cat\"},\n\"Leash\"]}");
    world.AddAsset("scenes/Pen.json",
                   R"({"objects": [{"name": "Dog", "Probe": {}}, {"template": "Leash", "Probe": {"amont": 1}}]})");
    SceneDirector::Get().Load("Kennel");
    for (const char* scene : {"Yard", "Pen"}) {
        SceneDirector::Get().RequestLoad(scene);
        world.Frames();
    }
    EXPECT_THAT(
        world.TakeErrors(),
        ElementsAre(
            AllOf(HasSubstr(R"(Yard.json:2: /objects/1: in the template "Leash": )"),
                  HasSubstr(R"(Leash.json:1: /children/0/Probe/partner: expected the name of an object, found "Dog")")),
            AllOf(HasSubstr("Pen.json:1: /objects/1/Probe/amont: unknown key"), Not(HasSubstr("template")))));
    // Neither faulty scene has replaced the one that was loaded first.
    EXPECT_EQ(SceneDirector::Get().ActiveName(), "Kennel");
}

TEST_F(SceneTest, WhatAComponentFindsAmissAsItStartsNamesWhereTheSceneDescribesIt) {
    world.AddAsset("templates/Lean.json", R"({"children": [{"Complainer": {}}]})");
    world.AddAsset("scenes/Shed.json", "{\"objects\": [\n{\"Complainer\": {}},\n\"Lean\"]}");
    SceneDirector::Get().Load("Shed");
    // Logged outside any hook, so it gets no place in front, unlike the two errors from OnStart.
    Log::Error("none of its own");
    EXPECT_THAT(world.TakeErrors(),
                ElementsAre(testing::MatchesRegex(".*/Shed.json:2: there is nothing to lean on"),
                            testing::MatchesRegex(".*/Shed.json:3: there is nothing to lean on"), "none of its own"));
}

Routine CountAfter(float seconds, int* count) {
    co_await Seconds(seconds);
    ++*count;
}

// The second wait begins only when the first routine has finished, so the count reaches 2 after
// 0.2 s and not after 0.1.
Routine CountTwice(int* count) {
    co_await CountAfter(0.1f, count);
    co_await CountAfter(0.1f, count);
}

TEST_F(SceneTest, RoutinesAndDelayedCallsRunOnGameTime) {
    world.LoadObjects(R"({"Probe": {}})");
    auto& probe = world.First<Probe>();
    int steps = 0;
    std::string calls;
    probe.StartRoutine(CountTwice(&steps));
    probe.CallLater("Late", 0.1f, [&] { calls += "late "; });
    probe.CallLater("Cancelled", 0.05f, [&] { calls += "cancelled "; });
    probe.CallLater("Soon", 0.09f, [&] { calls += "soon "; });
    probe.CancelCalls("Cancelled");

    // At a time scale of 0 a whole second passes without bringing any wait or call closer.
    Clock::Get().SetTimeScale(0.0f);
    world.Wait(1.0f);
    Clock::Get().SetTimeScale(1.0f);
    // The first 0.1 s is still running after five frames and over after the sixth.
    world.Frames(5);
    EXPECT_EQ(steps, 0);
    world.Frames();
    EXPECT_EQ(steps, 1);
    // Calls run in the order in which they fall due, 0.09 s before 0.1 s, although Late was asked
    // for first.
    EXPECT_EQ(calls, "soon late ");

    // Switching off and on within one frame is enough to end the routine. Its second wait does not
    // resume, so the count stays at 1.
    probe.Object().SetActive(false);
    probe.Object().SetActive(true);
    world.Wait(1.0f);
    EXPECT_EQ(steps, 1) << "deactivation ends routines";
}

Routine DoThenGoOn(Probe* probe, std::function<void()> deed) {
    co_await NextFrame{};
    deed();
    // The owner must still be in memory right after the deed, even if the deed has just asked for
    // its destruction. The wait that follows must never resume.
    probe->amount = 2.0f;
    co_await NextFrame{};
    ADD_FAILURE() << "the routine outlived its owner";
}

TEST_F(SceneTest, DestroyingAndChangingSceneFromInsideOwnCallbacksIsClean) {
    const std::function<void(Probe&)> deeds[] = {[](Probe& probe) { probe.Object().Destroy(); },
                                                 [](Probe& /*probe*/) { SceneDirector::Get().RequestReload(); }};
    // Either deed is done both from a routine and from a listener owned by the probe itself, which
    // makes four runs, each in a fresh scene.
    for (const auto& deed : deeds) {
        for (const bool fromRoutine : {false, true}) {
            world.LoadObjects(R"({"Probe": {}})");
            const Ref<Probe> probe = &world.First<Probe>();
            // Falls due halfway through the wait below, by which time its owner must be gone.
            probe->CallLater("Never", 0.5f, [] { ADD_FAILURE() << "the call outlived its owner"; });
            if (fromRoutine) {
                probe->StartRoutine(DoThenGoOn(probe.Get(), [&] { deed(*probe); }));
            } else {
                probe->onPoke.Add(probe.Get(), [&](float /*value*/) { deed(*probe); });
                probe->onPoke.Raise(0.0f);
            }
            world.Wait(1.0f);
            // This holds for the reload too: the new scene has a Probe of its own, and the old
            // reference does not pass over to it.
            EXPECT_FALSE(probe);
        }
    }
}

} // namespace
} // namespace engine
