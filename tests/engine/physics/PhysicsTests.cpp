/*
 * Places colliders in a small world and checks which of them a ray meets, and when a trigger
 * notices another collider passing its edge. Distances are chosen close to the edges, so that a
 * mistake in scale, rotation or shape changes the outcome.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

TEST(Physics, ARayHitsTheNearestSolidColliderOfItsLayersWithinReach) {
    const TestWorld world{R"(
        {"name": "Start", "BoxCollider": {}},
        {"name": "Volume", "position": [0, 0, 2], "BoxCollider": {"isTrigger": true}},
        {"name": "Plank", "position": [0, 0, 8], "rotation": [0, 90, 0], "layer": "Wall", "BoxCollider": {"size": [4, 1, 1]}},
        {"name": "Ball", "position": [0, 0, 5], "scale": 2, "SphereCollider": {}})"};
    // The ray begins inside Start and passes through the trigger, and neither is reported. The
    // ball's centre is at 5 and its scale is 2, so it is met at 4; the plank is 4 long, turned to
    // lie along the ray from 6 to 10.
    const Ray ray{{0, 0, 0}, WorldForward};
    EXPECT_EQ(Physics::CastRay(ray)->object->Name(), "Ball");
    EXPECT_THAT(Physics::CastRay(ray)->point, IsNear({0, 0, 4}));
    EXPECT_THAT(Physics::CastRay(ray, 10, LayerMask::Named({"Wall"}))->point, IsNear({0, 0, 6}));
    EXPECT_FALSE(Physics::CastRay(ray, 3.9f));
    // At (0.9, 0.9) the ray runs about 1.27 from the axis, beyond the ball's radius of 1.
    EXPECT_FALSE(Physics::CastRay({{0.9f, 0.9f, 0}, WorldForward})) << "inside the ball's bounds, past the ball";
}

TEST(Physics, ATriggerReportsEachEntryAndExitOnce) {
    TestWorld world{R"({"name": "Volume", "SphereCollider": {"radius": 2, "isTrigger": true}},
                       {"name": "Walker", "position": [2.2, 0, 2.2], "BoxCollider": {}})"};
    std::string story;
    world.Named<Collider>("Volume").OnEnter.Add(&world, [&](Collider& /*other*/) { story += "in "; });
    world.Named<Collider>("Volume").OnExit.Add(&world, [&](Collider& /*other*/) { story += "out "; });
    // The walker starts diagonally off the sphere, near enough for the bounds to overlap but not
    // the shapes, so nothing may be reported yet.
    world.Frames();
    EXPECT_EQ(story, "");
    // The box reaches into the sphere at 2.4, stays in at 1.0, clears it at 2.6 and is back at 0.
    // Each place is held for two frames, to show that staying inside is not reported again.
    for (const float x : {2.4f, 1.0f, 2.6f, 0.0f}) {
        world.Named("Walker").SetPosition({x, 0, 0});
        world.Frames(2);
    }
    // Deactivating a collider inside the volume counts as an exit, which gives the last "out".
    world.Named("Walker").SetActive(false);
    world.Frames();
    EXPECT_EQ(story, "in out in out ");
}

} // namespace
} // namespace engine
