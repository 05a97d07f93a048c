/*
 * Checks what a resting view costs: ten seconds of play must allocate nothing, and the draw after
 * them must upload no texture.
 */
#include "backend/GlRenderer.h"
#include "backend/Surface.h"
#include "engine/scene/SceneDirector.h"
#include "game/BusiestCell.h"
#include "game/vision/FogRevealer.h"
#include "heap/Allocations.h"
#include "support/TestWorld.h"

namespace backend {
namespace {

TEST(Budget, AtRestTheStationAllocatesNothingUploadsNothingAndTakesFewDrawCalls) {
    TestWorld world;
    const Surface surface{Surface::Kind::Offscreen, engine::Screen::Get().CurrentResolution()};
    GlRenderer renderer;
    engine::SceneDirector::Get().Load("AlphaLevel");
    world.hands.Tap(engine::Control::Space);
    // Seeing through walls shows the most.
    world.First<game::FogRevealer>().ApplyExtendedVisionBuff(5, 1);
    game::GoToBusiestCell([&]() -> const engine::DrawList& {
        world.Frames(1, 1.0f);
        return world.Draw();
    });
    world.Wait(3.0f);
    // Uploads what the view needs, so that the second draw counts only what has changed since.
    renderer.Draw(world.Draw());

    const std::int64_t before = AllocationCount();
    world.Wait(10.0f);
    EXPECT_EQ(AllocationCount(), before);

    renderer.Draw(world.Draw());
    EXPECT_EQ(renderer.Counts().textureUploads, 0);
    // The lower bound proves that a full view was drawn, since an empty one would meet the upper
    // bound too.
    EXPECT_THAT(renderer.Counts().drawCalls, testing::AllOf(testing::Gt(50), testing::Le(150)));
}

} // namespace
} // namespace backend
