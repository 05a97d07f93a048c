/*
 * Tests what would be drawn without drawing it: meshes are built from JSON and measured, and the
 * draw list is inspected for which objects it holds, in what batches and in what order. Camera
 * mapping, the following rig and particles are checked by numbers worked out by hand. Most tests
 * set up a small world, advance it by frames where time matters, and then ask it for positions,
 * counts or its draw list.
 */
#include <filesystem>
#include <numbers>

#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DebugDraw.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/Reader.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::shared_ptr<Mesh> Model(std::string_view text) {
    return Reader{}.As<std::shared_ptr<Mesh>>(*Data::Parse(text, "model.json"));
}

/// Comes out right only if the surface is closed and every face looks outward.
float VolumeOf(const Mesh& mesh) {
    float volume = 0.0f;
    for (const Triangle corners : mesh.Triangles()) {
        // The shift moves the mesh away from the origin. Faces lying in a plane through the origin
        // add nothing to the sum, so without it a missing one could go unnoticed.
        const auto at = [&](int corner) { return mesh.Vertices()[corners[corner]].position + 3.0f; };
        const glm::vec3 area = glm::cross(at(1) - at(0), at(2) - at(0));
        // The cross product follows the winding, so this ties the winding to the stored normal.
        // The small tolerance admits triangles without area.
        EXPECT_GT(glm::dot(area, mesh.Vertices()[corners.x].normal), -1e-6f);
        // Each triangle forms a tetrahedron with the origin, and this is its signed volume. Over a
        // closed surface the parts outside cancel, whatever the shift.
        volume += glm::dot(at(0), area) / 6.0f;
    }
    return volume;
}

std::vector<std::size_t> BatchSizes(const CameraPass& pass) {
    std::vector<std::size_t> sizes;
    for (const Batch& batch : pass.Batches()) {
        sizes.push_back(batch.count);
    }
    return sizes;
}

TEST(Model, EverySolidIsClosedAndFacesOutward) {
    constexpr float Pi = std::numbers::pi_v<float>;
    // Volumes are worked out by hand. The bevel takes about 12 * 2 * 0.05 * 0.05 / 2 = 0.03 off 8;
    // a taper of 0 makes a pyramid, 27 / 3. The torus has a hexagon of area 2.598 as its section,
    // swept along half a circle of radius 2. The tube's square section has area 2 over a length of
    // 2, and mirroring in two axes makes four copies of volume 2.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6.0f},
        {R"({"box": 2, "bevel": 0.05})", 7.97f},
        {R"({"box": 3, "taper": 0})", 9.0f},
        {R"({"cylinder": [1, 2], "sides": 64})", 2.0f * Pi},
        {R"({"sphere": 1, "sides": 64})", 4.0f / 3.0f * Pi},
        {R"({"lathe": [[1, 0], [0, 3]], "sides": 64})", Pi},
        {R"({"torus": [2, 1], "sides": 64, "arc": 180})", 2.0f * Pi * 2.598f},
        {R"({"tube": [[0, 0, 0, 1], [1, 0, 0, 1], [2, 0, 0, 1]], "sides": 4})", 4.0f},
        {R"({"extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "height": 2})", 6.0f},
        {R"({"model": "Cube", "position": [2, 0, 2], "scale": [1, 2, 1], "mirror": "xz"})", 8.0f},
    };
    const TestWorld world;
    for (const auto& [text, volume] : cases) {
        // Circles of 64 sides fall short of the true area by about 0.16 percent, well within the 1
        // percent allowed.
        EXPECT_NEAR(VolumeOf(*Model(text)), volume, volume * 0.01f) << text;
    }
}

TEST(Model, GroupsPlaceRepeatAndPaintTheirShapes) {
    const TestWorld world;
    const auto mesh = Model(R"({"color": "#FF0000", "position": [0, 0, 10], "shapes": [
        {"box": 1, "base": [0, 0, 0], "repeat": {"count": 3, "step": [2, 0, 0]}},
        {"box": 1, "base": [0, 1, 0], "color": "#00FF00", "glow": 1}]})");
    // The base is the middle of the underside, so the three boxes stand at x = 0, 2 and 4 and
    // reach from -0.5 to 4.5. The group's own position moves everything by 10 in z.
    EXPECT_THAT(mesh->GetBounds().min, IsNear({-0.5f, 0.0f, 9.5f}));
    EXPECT_THAT(mesh->GetBounds().max, IsNear({4.5f, 2.0f, 10.5f}));
    // Vertices keep the order of the shapes. The first box takes its colour from the group, and
    // the last one overrides it.
    EXPECT_EQ(mesh->Vertices().front().color, Color(1, 0, 0, 1));
    EXPECT_EQ(mesh->Vertices().back().color, Color(0, 1, 0, 1));
    EXPECT_EQ(mesh->Vertices().back().glow, 1.0f);
}

TEST(Model, MistakesAreReported) {
    // Each mirrored axis doubles the mesh, so even a single vertex would pass 100000 after 17
    // letters; the limit has to stop the growth on the way.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"box": 1, "sphere": 1})", "one kind of shape"},
        {R"({"tube": [[0, 0, 0, 1]]})", "2 to 64 points"},
        {R"({"box": 1, "mirror": "w"})", "axes such as"},
        {R"({"model": "Loop"})", "cycle"},
        {R"({"box": 1, "mirror": "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"})", "at most 100000 vertices"},
    };
    const TestWorld world;
    // A model that contains itself, for the case that expects a cycle.
    world.AddAsset("models/Loop.json", R"({"model": "Loop"})");
    for (const auto& row : cases) {
        EXPECT_THAT([&] { Model(row.first); }, testing::ThrowsMessage<DataError>(HasSubstr(row.second)));
    }
}

TEST(Model, AllThatAreShippedLoad) {
    const TestWorld world;
    for (const auto& file : std::filesystem::directory_iterator{SourceFolder() + "/assets/models"}) {
        // Folders are skipped before anything is loaded, since the left operand is evaluated
        // first.
        EXPECT_FALSE(file.is_regular_file() && LoadAsset<Mesh>(file.path().stem())->Triangles().empty()) << file;
    }
}

TEST(Mesh, FromPointsFacesTheClockwiseSide) {
    // Seen from above, with x to the right and z upwards, these corners run clockwise: ahead, then
    // right, then back.
    const std::vector<glm::vec3> points{{0, 0, 0}, {0, 0, 2}, {1, 0, 0}};
    const auto mesh = Mesh::FromPoints(points, {{0, 1, 2}});
    EXPECT_THAT(mesh->Vertices()[2].normal, IsNear(WorldUp));
    EXPECT_THAT(mesh->GetBounds().max, IsNear({1, 0, 2}));
}

TEST(Camera, MapsTheFloorToTheScreenAndBack) {
    const TestWorld world{R"({"Camera": {}, "rotation": [45, -45, 0], "position": [3, 0, 3]})"};
    const Camera& camera = *Camera::Main();
    const glm::vec2 alongX = camera.WorldToScreen({4, 0, 3}) - glm::vec2{640, 360};
    const glm::vec2 alongZ = camera.WorldToScreen({3, 0, 4}) - glm::vec2{640, 360};
    // The scale is 72 pixels a unit, a view 10 units high on 720 pixels. One unit along x goes 72
    // * 0.707 = 50.9 to the right and, foreshortened by the pitch of 45 degrees, 36 down.
    EXPECT_THAT(glm::vec3(alongX, 0), IsNear({50.9f, -36.0f, 0}, 0.1f));
    EXPECT_THAT(glm::vec3(alongZ, 0), IsNear({50.9f, 36.0f, 0}, 0.1f));

    const Ray ray = camera.ScreenToRay(camera.WorldToScreen({7, 0, 1}));
    // Slides along the ray to where its height is 0, which gives back the point on the floor.
    EXPECT_THAT(ray.origin - ray.direction * (ray.origin.y / ray.direction.y), IsNear({7, 0, 1}, 1e-3f));

    Screen::Get().ReportSize({400, 800});
    // On a narrow screen the width is held at 9 and the height follows, 9 * 800 / 400 = 18. A
    // height of 10 would leave a width of only 5.
    EXPECT_THAT(glm::vec3(camera.ViewSize(), 0), IsNear({9, 18, 0}));
}

TEST(Follow, GlidesAfterAStepAndCutsAfterALeap) {
    TestWorld world{R"({"name": "Rig", "Follow": {"targetTag": "Player"}},
                       {"name": "Hero", "tag": "Player", "position": [2, 1, 2]})"};
    world.Frames();
    // The first frame jumps straight to the target, taking over x and z but not its height of 1.
    EXPECT_THAT(world.Named("Rig").Position(), IsNear({2, 0, 2}));

    world.Named("Hero").SetPosition({3, 0, 2});
    world.Frames();
    EXPECT_THAT(world.Named("Rig").Position().x, testing::AllOf(testing::Gt(2.0f), testing::Lt(2.5f)));
    world.Wait(2.0f);
    // Compared exactly, as the glide must arrive rather than creep ever closer.
    EXPECT_EQ(world.Named("Rig").Position().x, 3.0f);

    world.Named("Hero").SetPosition({40, 0, 2});
    world.Frames();
    EXPECT_EQ(world.Named("Rig").Position().x, 40.0f);
}

TEST(DrawList, BatchesWhatLooksAlikeAndLeavesOutWhatIsNotSeen) {
    TestWorld world{R"({"Camera": {"cullingMask": {"except": ["Hidden"]}}},
        {"name": "A", "MeshRenderer": {"mesh": "Cube"}},
        {"name": "Ball", "MeshRenderer": {"mesh": "Sphere"}},
        {"name": "B", "MeshRenderer": {"mesh": "Cube", "tint": "black"}, "scale": 2},
        {"name": "Far", "MeshRenderer": {"mesh": "Cube"}, "position": [30, 0, 0]},
        {"MeshRenderer": {"mesh": "Cube"}, "layer": "Hidden"},
        {"MeshRenderer": {"mesh": "Cube", "enabled": false}},
        {"MeshRenderer": {"mesh": "Cube"}, "active": false})"};
    // A and B share a batch although tint and scale differ, and Ball has its own. The other four
    // are out of view, on a hidden layer, disabled or inactive.
    EXPECT_THAT(BatchSizes(world.Draw().Passes()[0]), ElementsAre(2, 1));

    // The view ends near x = 8.9 and the cube covers 8.5 to 9.5, so being partly visible is
    // enough.
    world.Named("Far").SetPosition({9, 0, 0});
    Material& own = world.Named<Renderer>("B").OwnMaterial();
    // Having a material of its own does not yet split B off, as long as it still looks the same.
    EXPECT_THAT(BatchSizes(world.Draw().Passes()[0]), ElementsAre(3, 1));

    own.SetKeyword("_EMISSION", true);
    world.Named<Renderer>("Far").Properties().Set("_GridWidth", 3.0f);
    // A changed keyword separates B and a changed property separates Far, leaving each object
    // alone.
    EXPECT_THAT(BatchSizes(world.Draw().Passes()[0]), ElementsAre(1, 1, 1, 1));
    EXPECT_FALSE(world.Named<Renderer>("A").GetMaterial().HasKeyword("_EMISSION"));
}

TEST(DrawList, BlendsAfterTheOpaqueByOrderThenFromFarToNear) {
    TestWorld world{R"({"Camera": {}},
        {"MeshRenderer": {"mesh": "Cube", "material": "Unlit", "drawOrder": 1}, "position": [0, 0, 9]},
        {"MeshRenderer": {"mesh": "Cube", "material": "Unlit"}, "position": [0, 0, 1]},
        {"MeshRenderer": {"mesh": "Cube", "material": "Halo"}, "position": [0, 0, 2]},
        {"MeshRenderer": {"mesh": "Cube"}, "position": [0, 0, 0]})"};
    std::vector<float> depths;
    for (const Instance& instance : world.Draw().Passes()[0].Instances()) {
        depths.push_back(instance.world[3].z);
    }
    // The opaque cube at 0 comes first. Among draw order 0, the one at 2 precedes the one at 1
    // despite their different materials, and draw order 1 comes last although it is farthest away.
    EXPECT_THAT(depths, ElementsAre(0, 2, 1, 9));
}

TEST(DrawList, AsksForDebugShapesOnlyWhileTheyAreOn) {
    TestWorld world{R"({"Camera": {}})"};
    DebugDraw::OnDraw.Add(&world, [](DebugDraw& draw) {
        draw.WireBox({}, glm::vec3{1.0f}, Color{1.0f});
        draw.ScreenLine({0, 0}, {9, 9}, Color{1.0f});
    });
    EXPECT_EQ(world.Draw().Passes().size(), 1U);

    DebugDraw::SetOn(true);
    const DrawList& list = world.Draw();
    // The switch is shared by all worlds, so it is turned off before the checks; the list already
    // holds the shapes.
    DebugDraw::SetOn(false);
    // A box has 12 edges, each drawn as two triangles with 6 corners.
    EXPECT_THAT(BatchSizes(list.Passes().back()), ElementsAre(12 * 6));
    EXPECT_EQ(list.OnScreen().Vertices().size(), 6U);
}

TEST(ParticleEffect, PlaysWithItsChildrenAndLetsParticlesFinish) {
    TestWorld world{R"({"name": "Gas", "rotation": [0, 90, 0],
        "ParticleEffect": {"rate": 20, "lifetime": [2, 2], "speed": [0, 0], "size": [0, 0],
                           "emitterSize": [0, 0, 4], "emitterPosition": [0, 0, 2]},
        "children": [{"name": "Puff", "ParticleEffect": {"rate": 0, "looping": false, "duration": 0.5,
                                                         "lifetime": [2, 2], "burst": 7}}]})"};
    auto& gas = world.Named<ParticleEffect>("Gas");
    auto& puff = world.Named<ParticleEffect>("Puff");
    gas.Play();
    // 20 a second for 1.52 seconds gives 30.4, so 30 particles; the extra 0.02 keeps the count
    // clear of rounding at exactly 30.
    world.Wait(1.52f);
    EXPECT_EQ(gas.ParticleCount(), 30);
    // The emitter spans 0 to 4 along its own z, which the rotation turns into the world's x.
    // Without speed or size, the bounds are just the random starting points, so the farthest lies
    // a little short of 4.
    EXPECT_THAT(gas.WorldBounds().max, IsNear({3.7f, 0, 0}, 0.3f));
    EXPECT_EQ(puff.ParticleCount(), 7);
    // Its 0.5 seconds are over, yet the burst lives for 2 and is still counted above.
    EXPECT_FALSE(puff.IsPlaying());

    gas.Stop();
    Clock::Get().SetTimeScale(0.0f);
    // At a time scale of 0 the particles must not age, however many frames pass.
    world.Frames(200);
    EXPECT_EQ(gas.ParticleCount(), 30);
    Clock::Get().SetTimeScale(1.0f);
    world.Wait(2.1f);
    EXPECT_EQ(gas.ParticleCount(), 0);
}

} // namespace
} // namespace engine
