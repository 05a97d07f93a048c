/*
 * Compares what the level map records about its cells with the entities that should account for
 * it, and throws at the first disagreement. The checks of one moment read the world alone, while
 * the one on company also compares it with what the previous check saw, so one `Invariants` has to
 * be kept for a whole run. Without a level map only the last step is left: the player must be able
 * to act or reach a menu within a set time.
 */
#include "Invariants.h"

#include <algorithm>

#include "Session.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Widgets.h"
#include "game/entities/GridDoor.h"
#include "game/entities/IGrabbable.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/GridInteractable.h"
#include "game/player/GridCharacterController.h"
#include "game/vision/GridLightSource.h"

namespace playtest {
namespace {

using engine::Cell;
using engine::Scene;
using game::GridCharacterController;
using game::LevelMap;

constexpr float LongestWaitForMenu = 10.0f;

// Callers write a rule "if a then b" as `!a || b`, so a cell to which the rule does not apply
// passes.
void Demand(bool holds, std::string_view breach, Cell cell) {
    if (!holds) {
        throw Failure{fmt::format("{} on {}", breach, cell)};
    }
}

void CheckBarriers(const LevelMap& map) {
    for (const game::Node& node : map.Nodes()) {
        Demand(!node.IsWall() || node.Occupied(), "a wall is not occupied", node.LocalCoord());
    }
    for (const auto* door : Scene::Get().All<game::GridDoor>()) {
        const Cell cell = door->LocalCoord();
        Demand(!door->IsClosed() || map.IsOccupied(cell), "a closed door is not occupied", cell);
    }
}

void CheckOccupants(const LevelMap& map) {
    // Unlike the crew, a dead player leaves no body to account for the cell.
    if (const auto* player = GridCharacterController::Instance(); player && player->IsDead()) {
        return;
    }
    for (const game::Node& node : map.Nodes()) {
        // Clears the flag on a copy, which leaves the map as it is. If the copy still reads as
        // occupied, the cell is blocked by something other than an occupant, and nobody needs to
        // be found on it.
        game::Node vacated = node;
        vacated.SetOccupied(false);
        if (const Cell cell = node.LocalCoord(); node.Occupied() && !vacated.Occupied()) {
            Demand(game::GridEntityBase::OccupantOf(cell) || !game::GridInteractable::AllOn(cell).empty(),
                   "an occupied cell has nothing", cell);
        }
    }
}

// The reverse of `CheckOccupants`: that one goes from occupied cells to what is on them, this one
// from characters and interactables to their cells.
void CheckClaims(const LevelMap& map) {
    for (const auto* character : Scene::Get().All<game::MoveableGridEntityBase>()) {
        const Cell cell = character->LocalCoord();
        Demand(character->IsDead() || map.IsOccupied(cell), "a living character's cell is not occupied", cell);
    }
    for (const auto* interactable : Scene::Get().All<game::GridInteractable>()) {
        const Cell cell = interactable->GetGridPosition();
        Demand(!game::GridInteractable::IsMarkedBySomeOn(cell) || map.IsOccupied(cell),
               "the cell of what marks one is not occupied", cell);
    }
}

void CheckLight(const LevelMap& map) {
    std::vector<int> lampsShining(map.Nodes().size());
    for (const auto* lamp : Scene::Get().All<game::GridLightSource>()) {
        // A closed lamp is one that is on. It must light at least one cell, and an open one none.
        Demand(lamp->IsClosed() != lamp->LitCells().empty(), "a lamp's light disagrees with its switch",
               lamp->LocalCoord());
        for (const Cell cell : lamp->LitCells()) {
            ++lampsShining.at(map.GetIndex(cell));
        }
    }
    for (const game::Node& node : map.Nodes()) {
        // A node stops counting at `MaxLitCount`, so the tally is capped before comparing: if the
        // cap were 3, five lamps on a cell should give 3.
        const int lamps = std::min(lampsShining.at(map.GetIndex(node.LocalCoord())), game::Node::MaxLitCount);
        Demand(node.LitCount() == lamps, "the light count is not that of the lamps", node.LocalCoord());
    }
}

void CheckFooting(const LevelMap& map) {
    if (const auto* player = GridCharacterController::Instance(); player && !player->IsDead()) {
        // A player outside the map gets no node, which fails just as a node other than floor does.
        const std::optional<game::Node> node = map.TryGetNode(player->LocalCoord());
        Demand(node && node->nodeType == game::NodeType::Floor, "the player has no floor", player->LocalCoord());
    }
}

bool CanActOrReachMenu() {
    const auto* player = GridCharacterController::Instance();
    return (player && !player->IsDead() && !player->IsMovementLocked() && engine::Clock::Get().TimeScale() > 0.0f) ||
           !engine::Widgets::Get().Reachable().empty();
}

} // namespace

void Invariants::Check(Session& session) {
    if (const LevelMap* map = Scene::Get().First<LevelMap>()) {
        CheckBarriers(*map);
        CheckOccupants(*map);
        CheckClaims(*map);
        CheckLight(*map);
        CheckFooting(*map);
        CheckCompany();
    }
    // The test comes before the first frame, so a player who can act costs no time. Otherwise, at
    // 60 frames a second, 600 frames run before the failure.
    for (int left = session.FramesIn(LongestWaitForMenu); !CanActOrReachMenu(); --left) {
        if (left == 0) {
            throw Failure{"the player can neither act nor reach a menu"};
        }
        session.RunFrame();
    }
}

void Invariants::CheckCompany() {
    const auto* player = GridCharacterController::Instance();
    const auto* holding = player ? dynamic_cast<const engine::Component*>(player->GetGrabbedObject()) : nullptr;
    const std::optional<Cell> holdingCell = player ? player->HeldCell() : std::nullopt;
    // Taken since the last check, maybe after letting go of another; or held since then, with neither of them moved.
    const auto wasThere = [&](const game::MoveableGridEntityBase* character, Cell cell) {
        // A change of held object excuses whoever is in its cell. With the same object in the same
        // cell, a character at (4, 2) passes if it stood there at the last check, and fails if it
        // has since come from (4, 3).
        return held != holding || (heldCell == cell && std::ranges::any_of(standing, [&](const auto& before) {
                                       return before.first == character && before.second == cell;
                                   }));
    };
    std::vector<std::pair<engine::Ref<game::MoveableGridEntityBase>, Cell>> now;
    for (auto* character : Scene::Get().All<game::MoveableGridEntityBase>()) {
        const Cell cell = character->LocalCoord();
        if (player && !player->IsDead() && character != player && !character->IsDead()) {
            Demand(cell != player->LocalCoord(), "somebody shares the player's cell", cell);
            // An empty `holdingCell` equals no cell, so this passes when the player holds nothing.
            Demand(cell != holdingCell || wasThere(character, cell), "somebody is inside what the player holds", cell);
            now.emplace_back(character, cell);
        }
    }
    // Replaced only after the loop, since `wasThere` still needs the previous values for each
    // character.
    standing = std::move(now);
    held = holding;
    heldCell = holdingCell;
}

} // namespace playtest
