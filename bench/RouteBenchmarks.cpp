/*
 * Times route searches on a random square map and compares GridPathfindingService with
 * PlainListSearch. Setup turns the map's nodes into walls and floor, then collects journeys that
 * have a route. Each iteration runs both searches over the same journeys, but only the first gives
 * the reported time; the second enters just the ratio.
 */
#include <chrono>
#include <utility>
#include <vector>

#include <benchmark/benchmark.h>

#include "Game.h"
#include "engine/core/Data.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDirector.h"
#include "game/grid/PlainListSearch.h"

namespace game {
namespace {

constexpr int Side = 128;
constexpr int WallPercent = 20;
constexpr std::size_t JourneyCount = 40;

using Journeys = std::vector<std::pair<Cell, Cell>>;

template <class Search>
double SecondsToSearch(const Journeys& journeys, Search search) {
    const auto start = std::chrono::steady_clock::now();
    for (const auto& [from, to] : journeys) {
        // Keeps the compiler from dropping a search whose result is not used.
        benchmark::DoNotOptimize(search(from, to));
    }
    return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

/// The time is that of one route between two random cells. The plain search takes turns with it on the same ones.
void Routes(benchmark::State& state) {
    const Game game;
    engine::SceneDirector::Get().Load(
        "Maze", engine::Data::Parse(
                    fmt::format(R"({{"objects": [{{"LevelMap": {{"gridWidth": {0}, "gridHeight": {0}}}}}]}})", Side),
                    "Maze.json"));
    LevelMap& map = *engine::Scene::Get().First<LevelMap>();
    engine::Random random;
    for (Node& node : map.GetNodes()) {
        node.nodeType = random.Below(100) < WallPercent ? NodeType::Wall : NodeType::Floor;
    }
    const GridPathfindingService paths{&map};
    Journeys journeys;
    while (journeys.size() < JourneyCount) {
        const Cell from{random.Below(Side), random.Below(Side)};
        const Cell to{random.Below(Side), random.Below(Side)};
        // Walls can cut cells off from each other, so pairs without a route are drawn again until
        // there are 40 journeys.
        if (paths.FindPath(from, to)) {
            journeys.emplace_back(from, to);
        }
    }

    double ours = 0.0;
    double plain = 0.0;
    for ([[maybe_unused]] const auto iteration : state) {
        const double seconds = SecondsToSearch(journeys, [&](Cell from, Cell to) { return paths.FindPath(from, to); });
        // A pass covers all 40 journeys: 0.004 seconds for the pass are reported as 0.0001 for one
        // route.
        state.SetIterationTime(seconds / JourneyCount);
        ours += seconds;
        plain += SecondsToSearch(journeys, [&](Cell from, Cell to) { return PlainListSearch(map, from, to, {}); });
    }
    // Above 1 when the plain search is slower: 0.6 seconds against 0.2 give 3.
    state.counters["timesThePlainSearch"] = plain / ours;
}
BENCHMARK(Routes)->UseManualTime()->Iterations(10)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace game
