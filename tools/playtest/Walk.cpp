/*
 * Steers the player to a cell one key tap at a time. Each turn builds a fresh snapshot of the
 * level, searches it for the cheapest way and uses only the first step, so a plan never outlives
 * the positions it was made from. The search puts a price on crew and traps instead of forbidding
 * them, and the walking loop decides whether to step, wait or give up. Settle runs after each tap,
 * before the player is looked at again.
 */
#include "Walk.h"

#include <algorithm>
#include <limits>
#include <set>
#include <tuple>

#include "Session.h"
#include "Settle.h"
#include "engine/scene/Scene.h"
#include "game/grid/LevelMap.h"
#include "game/grid/SceneSwap.h"
#include "game/player/GridCharacterController.h"
#include "game/traps/GridTrapBase.h"

namespace playtest {
namespace {

using engine::Cell;
using engine::Scene;
using game::GridCharacterController;

/// How many inputs may pass without the goal coming any nearer.
constexpr int Patience = 60;

/// The level as a walker sees it at one moment.
class Terrain {
public:
    // Dereferences the player's map, so the caller must first check that there is one.
    Terrain(const GridCharacterController& player, Cell goal)
        : player(player), map(*player.CurrentMap()), start(player.LocalCoord()) {
        if (const game::IGrabbable* held = player.GetGrabbedObject(); held && held->IsEnemyObject()) {
            body = held->GetGridPosition();
        }
        for (const auto* character : Scene::Get().All<game::MoveableGridEntityBase>()) {
            if (character != &player && !character->IsDead()) {
                crew.insert(character->LocalCoord());
            }
        }
        for (const auto* trap : Scene::Get().All<game::TrapSystem::GridTrapBase>()) {
            if (trap->IsActivated()) {
                std::ranges::copy(trap->GetCoveredTiles(), std::inserter(traps, traps.end()));
            }
        }
        for (const auto* exit : Scene::Get().All<game::SceneSwap>()) {
            exits.insert(map.WorldToGrid(exit->Object().Position()));
        }
        // Exits are closed to the search so that no way crosses one by accident, but the goal
        // itself may be one.
        exits.erase(goal);
    }

    struct Way {
        int cost = 0;
        Cell firstStep;
    };

    /// It would rather wait for the crew to pass than go far around them, and anything rather than enter a trap.
    std::optional<Way> FindWay(Cell goal) const {
        constexpr int CrewCost = 20;
        constexpr int TrapCost = 10000;
        std::set<std::tuple<int, Cell, Cell>> frontier{{0, start, {}}};
        std::set<Cell> reached;
        while (!frontier.empty()) {
            const auto [cost, cell, firstStep] = *frontier.begin();
            frontier.erase(frontier.begin());
            if (cell == goal) {
                return Way{cost, firstStep};
            }
            // A cell can be queued several times at different costs. The set is ordered by cost,
            // so the first copy taken out is the cheapest and later ones are dropped.
            if (!reached.insert(cell).second) {
                continue;
            }
            for (const Cell step : game::GridUtils::GridDirections) {
                if (const Cell next = cell + step; CanStep(cell, step)) {
                    // A step barred by crew costs 21, so a clear detour wins when it is less than
                    // 20 steps longer. A step into a trap costs at least 10001.
                    const int toll = (CrewBars(cell, step) ? CrewCost : 0) + (traps.contains(next) ? TrapCost : 0);
                    // Only steps out of the start set the first step; later cells inherit it, so
                    // the way need not be traced back.
                    frontier.emplace(cost + 1 + toll, next, cell == start ? step : firstStep);
                }
            }
        }
        return std::nullopt;
    }

    // With a body in front, the cell beyond counts too: from (3, 2) with step (1, 0), crew on (4,
    // 2) or (5, 2) bars the way.
    bool CrewBars(Cell from, Cell step) const {
        return crew.contains(from + step) || (body && crew.contains(from + step * 2));
    }

private:
    /// A body is shoved along in front, and needs room there.
    bool CanStep(Cell from, Cell step) const {
        const Cell next = from + step;
        return IsOrComesFree(next) && !exits.contains(next) &&
               (!body || next + step == body || IsOrComesFree(next + step));
    }

    // Crew cells count as passable because crew may move on; FindWay charges for them instead.
    bool IsOrComesFree(Cell cell) const {
        return player.MayStepOnto(cell) || cell == start || (crew.contains(cell) && !map.IsWall(cell));
    }

    const GridCharacterController& player;
    const game::LevelMap& map;
    Cell start;
    std::optional<Cell> body;
    std::set<Cell> crew;
    std::set<Cell> traps;
    std::set<Cell> exits;
};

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

    int nearest = std::numeric_limits<int>::max();
    for (int idle = 0; player->LocalCoord() != goal; ++idle) {
        if (player->IsDead() || player->IsMovementLocked()) {
            GiveUp(*player, player->IsDead() ? "the dead do not walk" : "movement is locked");
        }
        const Terrain terrain{*player, goal};
        const std::optional<Terrain::Way> way = terrain.FindWay(goal);
        if (!way || idle > Patience) {
            GiveUp(*player, way ? "the goal comes no nearer" : "there is no way there");
        }
        // Tolls are part of the cost, so crew clearing the way counts as progress: a fall from 25
        // to 5 restarts the count.
        if (way->cost < nearest) {
            nearest = way->cost;
            idle = 0;
        }

        // Worked out before the tap, since the player may be gone afterwards.
        const Cell next = player->LocalCoord() + way->firstStep;
        const bool waits = terrain.CrewBars(player->LocalCoord(), way->firstStep) && !player->IsStunned();
        session.hands.Tap(waits ? engine::Control::Space : Hands::ArrowFor(way->firstStep));
        Settle(session);
        // An exit can take the player away with its scene, which is an arrival only if the step
        // led to the goal.
        if (!player && next == goal) {
            return;
        }
        if (!player) {
            throw Failure{"the scene changed on the way"};
        }
    }
}

} // namespace playtest
