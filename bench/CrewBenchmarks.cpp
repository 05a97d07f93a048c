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

constexpr int RoomSize = 8;
constexpr int Actions = 2000;

/// Rooms with a doorway in each wall and a lamp in each room, with destinations and crew strewn over them.
std::string Maze(int side, int crew) {
    const auto length = static_cast<std::size_t>(side);
    std::vector<std::string> rows(length, std::string(length, '.'));
    const auto at = [&](int x, int y) -> char& {
        return rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
    };
    for (int line = 0; line < side; line += RoomSize) {
        for (int along = 0; along < side; ++along) {
            const bool isDoorway = line > 0 && line < side - 1 && along % RoomSize == RoomSize / 2;
            at(line, along) = at(along, line) = isDoorway ? '.' : '#';
            if (line < side - 1 && along % RoomSize == 2) {
                at(line + 2, along) = 'L';
            }
        }
    }
    engine::Random random;
    for (const auto& [symbol, count] : {std::pair{'@', 1}, {'d', 100}, {'E', crew}}) {
        for (int placed = 0; placed < count;) {
            const int x = random.Below(side);
            if (char& cell = at(x, random.Below(side)); cell == '.') {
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
void Act(Game& game, benchmark::State& state) {
    for ([[maybe_unused]] const auto iteration : state) {
        game::ReactiveTurnSystem::RegisterPlayerActions(1);
        for (const float seconds : {0.1f, 0.1f, 0.25f}) {
            game.engine.RunFrame(seconds);
        }
    }
}

void ActionInTheStation(benchmark::State& state) {
    Game game;
    engine::SceneDirector::Get().Load("AlphaLevel");
    game.Rest();
    Act(game, state);
}
BENCHMARK(ActionInTheStation)->Iterations(Actions)->Unit(benchmark::kMicrosecond);

/// Crew look for a new route whenever they see each other, so a crowded map costs more for each of them.
void ActionInAMaze(benchmark::State& state) {
    Game game;
    const std::string scene = Maze(static_cast<int>(state.range(1)), static_cast<int>(state.range(0)));
    engine::SceneDirector::Get().Load("Maze", engine::Data::Parse(scene, "Maze.json"));
    Act(game, state);
}
BENCHMARK(ActionInAMaze)
    ->ArgNames({"crew", "side"})
    ->ArgsProduct({{6, 60}, {65, 129}})
    ->Iterations(Actions)
    ->Unit(benchmark::kMicrosecond);

} // namespace
