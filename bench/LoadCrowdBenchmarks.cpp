#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Game.h"
#include "engine/core/Data.h"
#include "engine/scene/SceneDirector.h"

namespace {

constexpr int PerRow = 20;

/// A walled deck of that many rows, each with 20 crew, their shared stops and 20 crates.
std::string Deck(int rowCount) {
    std::string wall(PerRow * 4 + 2, '#');
    std::vector<std::string> rows{wall};
    for (int row = 0; row < rowCount; ++row) {
        std::string cells = "#";
        for (int group = 0; group < PerRow; ++group) {
            cells += "E.cd";
        }
        rows.push_back(cells + "#");
    }
    rows.push_back("#@" + std::string(PerRow * 4 - 1, '.') + "#");
    rows.push_back(wall);
    return fmt::format(R"({{"plan": ["{}"], "objects": ["Grid", "Managers",
                           {{"fill": {{"@": "Player", "c": "Crate", "E": "Crew", "d": "Destination"}}}}]}})",
                       fmt::join(rows, R"(", ")"));
}

/// From an empty scene, so that taking down the last deck does not count.
double SecondsToLoad(Game& game, const std::string& scene) {
    engine::SceneDirector::Get().Load("Empty", engine::Data::Parse(R"({"objects": []})", "Empty.json"));
    game.engine.RunFrame(Game::FrameTime);
    const auto file = engine::Data::Parse(scene, "Deck.json");
    const auto start = std::chrono::steady_clock::now();
    engine::SceneDirector::Get().Load("Deck", file);
    game.engine.RunFrame(Game::FrameTime);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Loading and starting a deck with 1,920 crew and 1,920 crates, against one with a sixth of each. A load that
/// grows in proportion to the scene gives a ratio of 6.
void LoadCrowdedDeck(benchmark::State& state) {
    Game game;
    const std::string small = Deck(16);
    const std::string large = Deck(96);
    // The first load reads the templates.
    SecondsToLoad(game, small);
    double smallSeconds = 0.0;
    double largeSeconds = 0.0;
    for ([[maybe_unused]] const auto iteration : state) {
        smallSeconds += SecondsToLoad(game, small);
        const double seconds = SecondsToLoad(game, large);
        largeSeconds += seconds;
        state.SetIterationTime(seconds);
    }
    state.counters["smallSeconds"] = smallSeconds / static_cast<double>(state.iterations());
    state.counters["largeSeconds"] = largeSeconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = largeSeconds / smallSeconds;
}
BENCHMARK(LoadCrowdedDeck)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
