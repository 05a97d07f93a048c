/*
 * Gives an enemy sight and its reactions to what it sees. A look lays a band of tiles three cells
 * wide, examines what occupies them, collects the results in a Scan and settles the outcome once
 * at the end. A sighting starts a pursuit that later looks keep alive or let lapse. Nearby crew
 * follow the pursuer and subscribe to its OnLostObject event, which ends their following.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/audio/AudioManager.h"
#include "game/crew/EnemyBlackboard.h"
#include "game/crew/GridEnemy.h"
#include "game/entities/GridTogglableEntity.h"
#include "game/grid/GridExtensions.h"
#include "game/grid/LevelMap.h"

namespace game {
namespace {

constexpr int MaxVisionDistance = 6;
// Compared with a squared distance, so it reaches 5 cells in a straight line. An ally 3 cells
// across and 4 up, 9 + 16 = 25, is still told.
constexpr int AlarmRadius = 25;
/// Counted in looks, of which a walking crew member takes two for each player action.
constexpr int NumOfTurnsRemember = 3;

} // namespace

using CustomExtensions::IsLayer;

void GridEnemy::GetVisibleTiles() {
    const Cell forward = GridUtils::ToInt2(CurrentDirection());
    const Cell side = forward.x == 0 ? GridUtils::RIGHT : GridUtils::UP;
    visionTiles.clear();
    AddVisionLine(LocalCoord() - side, 0);
    AddVisionLine(LocalCoord() + forward, 1);
    AddVisionLine(LocalCoord() + side, 0);
    totalVisionDistance = std::clamp(totalVisionDistance, 0, MaxVisionDistance);
    darkVisionDistance = std::clamp(darkVisionDistance, 0, totalVisionDistance);
}

void GridEnemy::AddVisionLine(Cell start, int firstDistance) {
    for (int step = 0; step < totalVisionDistance; ++step) {
        const Cell cell = start + GridUtils::ToInt2(CurrentDirection()) * step;
        // A wall ends the line and isn't part of it, so the line adds nothing from behind it.
        if (CurrentMap()->IsWall(cell)) {
            return;
        }
        // With a dark vision of 2, the first two tiles of the middle line show their occupants
        // unlit; from the third on they need light.
        visionTiles.push_back({cell, firstDistance + step > darkVisionDistance});
    }
}

void GridEnemy::UseVision() {
    const LevelMap* map = CurrentMap();
    if (!map || IsDead()) {
        return;
    }
    GetVisibleTiles();
    std::vector<Cell> cells(visionTiles.size());
    std::ranges::transform(visionTiles, cells.begin(), &VisionTile::localCoord);
    // Read below by the same index as visionTiles, so it has to hold one entry for each cell, in
    // the same order.
    const std::vector<engine::SceneObject*> objects = map->GetOccupyingObjects(cells, watchedLayers);

    Scan scan;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        Examine(visionTiles[index], objects[index], scan);
    }
    ConcludeScan(scan);
}

void GridEnemy::Examine(VisionTile tile, const engine::SceneObject* occupant, Scan& scan) {
    const std::optional<Node> node = CurrentMap()->TryGetNode(tile.localCoord);
    if (!node) {
        return;
    }
    const bool isLit = node->LitCount() > 0;
    const engine::SceneObject* seen = isLit || !tile.onlyInLight ? occupant : nullptr;
    if (seen == &Object()) {
        return;
    }
    if (seen && discrepancy) {
        LookForCharacters(*seen, scan);
    } else if (seen) {
        LookForDiscrepancy(*seen, *node, tile.localCoord, scan);
    }
    // Applies to dark tiles too, even when their occupant goes unseen.
    if ((!MayStepOnto(tile.localCoord) && !node->BlocksVision()) || (isLit && node->IsTrap())) {
        avoidTiles.insert(tile.localCoord);
    }
}

void GridEnemy::LookForDiscrepancy(const engine::SceneObject& object, const Node& node, Cell cell, Scan& scan) {
    if (IsLayer(object, "Light")) {
        scan.hasFinding = CheckDiscrepancy(object, false);
    } else if (IsLayer(object, "Environment") && cell != lastDiscrepancyCoord) {
        // Only an occupied cell on the route being walked is forced; others have to pass IsAmiss.
        const bool blocksPath = node.Occupied() && std::ranges::find(currentPath, cell) != currentPath.end();
        scan.hasFinding = CheckDiscrepancy(object, blocksPath);
        avoidTiles.clear();
    }
}

bool GridEnemy::CheckDiscrepancy(const engine::SceneObject& tileObject, bool forceFix) {
    auto* entity = tileObject.Get<GridTogglableEntity>();
    if (forceFix) {
        discrepancy = entity;
        isDiscrepancyInTheWay = true;
        return true;
    }
    if (!entity || !entity->Switch() || discrepancy || !IsAmiss(*entity)) {
        return false;
    }
    discrepancy = entity;
    isDiscrepancyInTheWay = false;
    return true;
}

// Being listed on the blackboard means expected closed: a listed entity that stands open is amiss,
// and so is an unlisted one that is closed.
bool GridEnemy::IsAmiss(const GridTogglableEntity& entity) const {
    if (!blackboard) {
        return false;
    }
    const bool wasClosed =
        std::ranges::any_of(blackboard->KnownEnabledItems(), [&](const auto& known) { return known == &entity; });
    return entity.IsClosed() != wasClosed;
}

// The last thing in the band decides: a lamp or a crate behind the player draws the eye away from it.
void GridEnemy::LookForCharacters(const engine::SceneObject& object, Scan& scan) {
    if (!IsLayer(object, "Enemy")) {
        detectedObject = object.Get<MoveableGridEntityBase>();
        scan.hasSighting = static_cast<bool>(detectedObject);
        return;
    }
    auto* ally = object.Get<GridEnemy>();
    if (ally && ally->IsDead()) {
        // A body already chosen is given up for another only once it is dealt with and the new one
        // isn't.
        const bool hasHandsFree = !deadAlly || (deadAlly->IsDealtWith() && !ally->IsDealtWith());
        if (hasHandsFree && !ally->IsCarriedByOtherThan(*this)) {
            deadAlly = ally;
            scan.hasFinding = true;
        }
    } else if (ally && !ally->IsStunned()) {
        engine::Log::Info("<color=green>{} saying hello to {}!</color>", Object().Name(), object.Name());
    }
}

void GridEnemy::ConcludeScan(const Scan& scan) {
    if (scan.hasSighting) {
        isPursuing = true;
        turnsSinceLostObject = 0;
        NotifyNearbyAllies(LocalCoord(), AlarmRadius);
        ReleaseDestination();
        OnPlayerDetected.Raise(*this);
        if (AudioManager* audio = AudioManager::Instance()) {
            audio->NotifyPreyDetected();
        }
    }
    if (scan.hasSighting || scan.hasFinding) {
        ReevaluatePlan();
    }
    const bool isArming = detectedObject && goalWeapon;
    // The count rises only when the tests before it pass, so it stands still while the enemy goes
    // for a weapon. The third look counted since the last sighting loses the target.
    if (isPursuing && !scan.hasSighting && !isArming && ++turnsSinceLostObject >= NumOfTurnsRemember) {
        LoseTarget();
    }
    lastDiscrepancyCoord = EnemyBlackboard::Nowhere;
}

void GridEnemy::LoseTarget() {
    isPursuing = false;
    detectedObject = nullptr;
    // Followers answer by removing their handlers during this raise, so the event must allow that.
    OnLostObject.Raise();
    OnPlayerLost.Raise(*this);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->NotifyPreyLost();
    }
}

void GridEnemy::NotifyNearbyAllies(Cell center, int radius) {
    engine::Scene::Get().ForEach<GridEnemy>([&](GridEnemy& ally) {
        if (&ally != this && IsWithinRadius(center, ally.LocalCoord(), radius)) {
            ally.FollowAlly(*this);
        }
    });
}

bool GridEnemy::IsWithinRadius(Cell center, Cell position, int radius) {
    return CustomExtensions::SquareDistance(center, position) <= radius;
}

void GridEnemy::FollowAlly(GridEnemy& ally) {
    // Following one leader at a time keeps a single subscription, and ResetFollowAlly relies on
    // that when it uses allyToFollow unchecked.
    if (detectedObject || allyToFollow) {
        return;
    }
    ally.OnLostObject.Add(this, &GridEnemy::ResetFollowAlly);
    allyToFollow = &ally;
    ReleaseReservation();
    ReevaluatePlan();
}

void GridEnemy::ResetFollowAlly() {
    allyToFollow->OnLostObject.Remove(this, &GridEnemy::ResetFollowAlly);
    allyToFollow = nullptr;
    ReevaluatePlan();
}

} // namespace game
