#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "Game.h"
#include "engine/core/Data.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneDirector.h"
#include "game/turns/ReactiveTurnManager.h"

namespace {

constexpr int MapSize = 65;
constexpr int RoomSize = 8;

/// Rooms with a doorway in each wall and a lamp in each room, with destinations and crew strewn over them.
std::string Station(int crew) {
    std::vector<std::string> rows(MapSize, std::string(MapSize, '.'));
    const auto at = [&](int x, int y) -> char& {
        return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    };
    for (int line = 0; line < MapSize; line += RoomSize) {
        for (int along = 0; along < MapSize; ++along) {
            const bool isDoorway = line > 0 && line < MapSize - 1 && along % RoomSize == RoomSize / 2;
            at(line, along) = at(along, line) = isDoorway ? '.' : '#';
            if (line < MapSize - 1 && along % RoomSize == 2) {
                at(line + 2, along) = 'L';
            }
        }
    }
    engine::Random random;
    for (const auto& [symbol, count] : {std::pair{'@', 1}, {'d', 100}, {'E', crew}}) {
        for (int placed = 0; placed < count;) {
            const int x = random.Below(MapSize);
            if (char& cell = at(x, random.Below(MapSize)); cell == '.') {
                cell = symbol;
                ++placed;
            }
        }
    }
    return fmt::format(R"({{"plan": ["{}"], "objects": ["Grid", "Managers",
                           {{"fill": {{"@": "Player", "L": "Lamp", "d": "Destination", "E": "Crew"}}}}]}})",
                       fmt::join(rows, R"(", ")"));
}

/// The action itself, and the three frames in which the crew react, set off, and arrive and look again.
void PlayerActionWithCrew(benchmark::State& state) {
    Game game;
    engine::SceneDirector::Get().Load("Station",
                                      engine::Data::Parse(Station(static_cast<int>(state.range(0))), "Station.json"));
    for ([[maybe_unused]] const auto iteration : state) {
        game::ReactiveTurnSystem::RegisterPlayerActions(1);
        for (const float seconds : {0.1f, 0.1f, 0.25f}) {
            game.engine.RunFrame(seconds);
        }
    }
}
BENCHMARK(PlayerActionWithCrew)->Arg(6)->Arg(60)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace
