/*
 * Checks the core pieces that the rest of the engine leans on: references and events that survive
 * the death of what they point to, seeded random numbers, log markup, limits on parsed data, and
 * the handedness of rotations. The tests are independent of one another, and only the one for the
 * log needs a world, which gathers the lines.
 */
#include <optional>

#include <fmt/ranges.h>

#include "engine/core/Data.h"
#include "engine/core/Random.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::ElementsAre;

struct Counter : Tracked {
    void Bump() { ++count; }
    int count = 0;
};

TEST(Ref, ReadsAsNoneOnceItsTargetIsGoneEvenIfAnotherTakesItsPlace) {
    std::optional<Counter> place{std::in_place};
    const Ref<Counter> ref = &*place;
    EXPECT_EQ(ref.Get(), &*place);
    // Destroys the first counter and builds another in the same storage. The address is unchanged,
    // so comparing addresses would not be enough to notice.
    place.emplace();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
}

TEST(Event, AddingTwiceCallsTwiceAndRemovingTakesOneAway) {
    Event<> event;
    Counter counter;
    event.Add(&counter, &Counter::Bump);
    event.Add(&counter, &Counter::Bump);
    event.Raise();
    event.Remove(&counter, &Counter::Bump);
    event.Raise();
    // Two calls from the first raise and one from the second.
    EXPECT_EQ(counter.count, 3);
}

TEST(Event, CallsASnapshotInOrderButNeverADeadListener) {
    auto event = std::make_unique<Event<int>>();
    auto victim = std::make_unique<Tracked>();
    Tracked owner;
    std::vector<std::string> calls;
    // This listener attacks the raise from within: it adds a listener, kills the next one in line
    // and destroys the event that is calling it. The raise must therefore work from its own copy,
    // yet check that each owner is alive just before calling.
    event->Add(&owner, [&](int /*value*/) {
        calls.emplace_back("first");
        event->Add(&owner, [&](int /*value*/) { calls.emplace_back("added meanwhile"); });
        victim.reset();
        event.reset();
    });
    event->Add(victim.get(), [&](int /*value*/) { calls.emplace_back("dead"); });
    event->Add(&owner, [&](int value) { calls.push_back(std::to_string(value)); });
    event->Raise(7);
    // The third listener still gets its value after the event is gone, because its owner lives.
    EXPECT_THAT(calls, ElementsAre("first", "7"));
}

TEST(Random, CoversItsRangeEvenlyAndRepeatsWithItsSeed) {
    Random random{42};
    Random twin{42};
    std::array<int, 5> counts{};
    for (int draw = 0; draw < 5000; ++draw) {
        const int value = random.Below(5);
        ASSERT_EQ(value, twin.Below(5));
        ++counts.at(static_cast<std::size_t>(value));
    }
    // The average is 5000 / 5 = 1000 with a standard deviation of about 28, so the bounds are
    // loose; the fixed seed makes the outcome repeatable.
    EXPECT_THAT(counts, testing::Each(testing::AllOf(testing::Gt(900), testing::Lt(1100))));
}

TEST(Log, TagsTintsAndStripsLines) {
    TestWorld world;
    LogChannel{"Door"}.Info(Tint::Cyan, "opened at {}", Cell{1, 2});
    LogChannel{"Door", false}.Info(Tint::Plain, "silent");
    EXPECT_EQ(world.Logged("<color=cyan>[Door]</color> opened at (1, 2)"), 1);
    EXPECT_EQ(world.Logged("silent"), 0);
    // Known tags are dropped, while a lone "<" that opens no tag is kept as text.
    EXPECT_EQ(Log::Render("<color=red>[A]</color> <b>x</b> < y", false), "[A] x < y");
    // With colour on, the tags turn into terminal codes: 31 is red and 39 restores the default
    // colour.
    EXPECT_EQ(Log::Render("<color=red>A</color>", true), "\033[31mA\033[39m");
}

TEST(Data, BuildsNoMoreValuesThanItsBound) {
    const auto listOf = [](std::string_view item, std::size_t count) {
        return fmt::format("[{}]", fmt::join(std::vector<std::string_view>(count, item), ","));
    };
    // The list itself is one value too.
    constexpr std::size_t Most = Data::MaxValues - 1;
    // An empty object counts as one value just as a number does, so both lists hit the bound at
    // the same length.
    for (const char* item : {"0", "{}"}) {
        EXPECT_EQ(Data::Parse(listOf(item, Most), "Most.json")->Items().size(), Most) << item;
        EXPECT_THAT([&] { Data::Parse(listOf(item, Most + 1), "More.json"); },
                    testing::ThrowsMessage<DataError>(
                        testing::HasSubstr(fmt::format("More.json:1: expected at most {} values", Data::MaxValues))))
            << item;
    }
}

TEST(Geometry, RotationsAreLeftHandedAndSurviveEulerAngles) {
    EXPECT_THAT(FromEulerAngles({0, 90, 0}) * WorldForward, IsNear(WorldRight));
    EXPECT_THAT(FromEulerAngles({90, 0, 0}) * WorldForward, IsNear(-WorldUp));
    EXPECT_THAT(LookRotation({-3, 4, 0}) * WorldForward, IsNear({-0.6f, 0.8f, 0}));
    // Angles come back between 0 and 360, so 330 is not returned as -30. At a pitch of 90, yaw and
    // roll turn about the same axis and only their combination is known; all of it is given to the
    // yaw.
    for (const glm::vec3 angles : {glm::vec3{10, 200, 30}, glm::vec3{330, 45, 350}, glm::vec3{90, 70, 0}}) {
        EXPECT_THAT(ToEulerAngles(FromEulerAngles(angles)), IsNear(angles, 0.01f));
    }
}

} // namespace
} // namespace engine
