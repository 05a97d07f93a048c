#include "Walk.h"

#include <limits>
#include <set>

#include "Session.h"
#include "Settle.h"
#include "engine/scene/Scene.h"
#include "game/grid/GridPathfindingService.h"
#include "game/grid/LevelMap.h"
#include "game/grid/SceneSwap.h"
#include "game/player/GridCharacterController.h"
#include "game/traps/GridTrapBase.h"

namespace playtest {
namespace {

using engine::Cell;
using engine::Scene;
using game::GridCharacterController;
using Cells = std::set<Cell>;

/// How many inputs may pass without the goal coming any nearer.
constexpr int Patience = 60;

/// The cells in the way, by how much they are.
struct Obstacles {
    Cells fixed;
    Cells crew;
    Cells traps;
};

Obstacles FindObstacles(const GridCharacterController& player, const game::LevelMap& map, Cell goal) {
    Obstacles found;
    for (const auto* character : Scene::Get().All<game::MoveableGridEntityBase>()) {
        if (character != &player && !character->IsDead()) {
            found.crew.insert(character->LocalCoord());
        }
    }
    for (const game::Node& node : map.Nodes()) {
        const Cell cell = node.LocalCoord();
        if (node.Occupied() && !node.IsWall() && cell != player.LocalCoord() && !found.crew.contains(cell)) {
            found.fixed.insert(cell);
        }
    }
    for (const auto* exit : Scene::Get().All<game::SceneSwap>()) {
        if (const Cell cell = map.WorldToGrid(exit->Object().Position()); cell != goal) {
            found.fixed.insert(cell);
        }
    }
    for (const auto* trap : Scene::Get().All<game::TrapSystem::GridTrapBase>()) {
        for (const Cell cell : trap->IsActivated() ? trap->GetCoveredTiles() : std::vector<Cell>{}) {
            if (cell != goal && cell != player.LocalCoord()) {
                found.traps.insert(cell);
            }
        }
    }
    return found;
}

/// Around everything if it can; else it would rather wait for the crew to pass than walk into a trap.
std::optional<game::Route> FindRoute(const GridCharacterController& player, Cell goal, const Obstacles& obstacles) {
    const game::GridPathfindingService finder{player.CurrentMap()};
    for (const auto& [aroundTraps, aroundCrew] :
         {std::pair{true, true}, {true, false}, {false, true}, {false, false}}) {
        Cells avoided = obstacles.fixed;
        avoided.merge(aroundTraps ? Cells{obstacles.traps} : Cells{});
        avoided.merge(aroundCrew ? Cells{obstacles.crew} : Cells{});
        if (auto route = finder.FindPath(player.LocalCoord(), goal, avoided); route && !avoided.contains(goal)) {
            return route;
        }
    }
    return std::nullopt;
}

[[noreturn]] void GiveUp(const GridCharacterController& player, std::string_view reason) {
    throw Failure{fmt::format("{}; the player is on {}", reason, player.LocalCoord())};
}

} // namespace

void WalkTo(Session& session, Cell goal) {
    Settle(session);
    const engine::Ref<GridCharacterController> player = GridCharacterController::Instance();
    if (!player || !player->CurrentMap()) {
        throw Failure{"the scene has no player on a grid"};
    }

    std::size_t nearest = std::numeric_limits<std::size_t>::max();
    for (int idle = 0; player->LocalCoord() != goal; ++idle) {
        if (player->IsDead() || player->IsMovementLocked()) {
            GiveUp(*player, player->IsDead() ? "the dead do not walk" : "movement is locked");
        }
        const Obstacles obstacles = FindObstacles(*player, *player->CurrentMap(), goal);
        const std::optional<game::Route> route = FindRoute(*player, goal, obstacles);
        if (!route || idle > Patience) {
            GiveUp(*player, route ? "the goal comes no nearer" : "there is no way there");
        }
        if (route->size() < nearest) {
            nearest = route->size();
            idle = 0;
        }

        const Cell next = route->front();
        const bool waits = obstacles.crew.contains(next) && !player->IsStunned();
        session.hands.Tap(waits ? engine::Control::Space : Hands::ArrowFor(next - player->LocalCoord()));
        Settle(session);
        if (!player && next == goal) {
            return;
        }
        if (!player) {
            throw Failure{"the scene changed on the way"};
        }
    }
}

} // namespace playtest
