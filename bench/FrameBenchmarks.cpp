/*
 * Measures a frame of the AlphaLevel scene, once as engine work alone with its heap allocations
 * counted, and once drawn offscreen at each quality level. Both benchmarks load the scene and let
 * it rest before the timed loop, so loading and settling stay out of the figures.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "Game.h"
#include "engine/scene/SceneDirector.h"
#include "game/BusiestCell.h"
#include "heap/Allocations.h"

namespace game {
namespace {

using benchmark::Counter;

void IdleFrame(benchmark::State& state) {
    Game game;
    engine::SceneDirector::Get().Load("AlphaLevel");
    game.Rest();
    std::int64_t allocations = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        // Taking off the count before a frame and adding the one after sums the differences: 500
        // and then 507 add 7.
        allocations -= AllocationCount();
        game.engine.RunFrame(Game::FrameTime);
        allocations += AllocationCount();
    }
    // The total over the whole run, not an average per frame.
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(IdleFrame)->Unit(benchmark::kMicrosecond);

/// A whole frame with the HUD, at the quality level given. The CPU time is that of all the renderer's threads.
void DrawnFrame(benchmark::State& state) {
    DrawnGame game;
    engine::Screen::Get().SetQualityLevel(static_cast<int>(state.range(0)));
    engine::SceneDirector::Get().Load("AlphaLevel");
    GoToBusiestCell([&]() -> const engine::DrawList& {
        game.engine.RunFrame(1.0f);
        return game.engine.Draw();
    });
    game.Rest();
    game.ShowFrame();

    int uploads = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        game.ShowFrame();
        uploads += game.renderer.Counts().textureUploads;
    }
    state.SetLabel(std::string{engine::Screen::QualityNames.at(static_cast<std::size_t>(state.range(0)))});
    // The library multiplies the 1 by the iterations and divides by the elapsed time, which gives
    // frames per second.
    state.counters["frames"] = Counter{1.0, Counter::kIsIterationInvariantRate};
    state.counters["drawCalls"] = game.renderer.Counts().drawCalls;
    state.counters["uploads"] = uploads;
}
BENCHMARK(DrawnFrame)
    ->DenseRange(0, 2)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(100)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace game
