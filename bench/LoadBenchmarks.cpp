#include <fstream>
#include <string>

#include <benchmark/benchmark.h>

#include "Game.h"
#include "backend/SoundCapture.h"
#include "backend/SoundOutput.h"
#include "engine/scene/SceneDirector.h"

namespace {

void Show(DrawnGame& game, const std::string& scene) {
    engine::SceneDirector::Get().Load(scene);
    game.ShowFrame();
}

/// A figure of the kernel's account of this process.
double Megabytes(const std::string& heading) {
    std::ifstream status{"/proc/self/status"};
    double kilobytes = 0.0;
    for (std::string word; status >> word && word != heading;) {
    }
    status >> kilobytes;
    return kilobytes / 1024.0;
}

/// From nothing to the menu's first picture.
void StartToMenu(benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        DrawnGame game;
        backend::SoundOutput speakers;
        Show(game, "MainMenu");
        speakers.Follow();
    }
}
BENCHMARK(StartToMenu)->UseRealTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// From the menu to the station's first picture, with none of its files read before.
void LoadStation(benchmark::State& state) {
    DrawnGame game;
    Show(game, "MainMenu");
    for ([[maybe_unused]] const auto iteration : state) {
        Show(game, "AlphaLevel");
    }
}
BENCHMARK(LoadStation)->UseRealTime()->Iterations(1)->Unit(benchmark::kMillisecond);

/// Goes from scene to scene, drawing and mixing. The first rounds fill the caches, and growth counts from there.
void MemoryOverSceneLoads(benchmark::State& state) {
    DrawnGame game;
    backend::SoundCapture mix;
    auto visitNext = [&, visits = 0U]() mutable {
        Show(game, std::array{"MainMenu", "GameScene", "AlphaLevel"}[visits++ % 3]);
        mix.Record(0.1f);
        mix.Take();
    };
    for (int visit = 0; visit < 12; ++visit) {
        visitNext();
    }
    const double before = Megabytes("VmRSS:");
    for ([[maybe_unused]] const auto iteration : state) {
        visitNext();
    }
    state.counters["peakMB"] = Megabytes("VmHWM:");
    state.counters["growthMB"] = Megabytes("VmRSS:") - before;
}
BENCHMARK(MemoryOverSceneLoads)->UseRealTime()->Iterations(201)->Unit(benchmark::kMillisecond);

} // namespace
