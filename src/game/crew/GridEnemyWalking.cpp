/*
 * Picks where an enemy goes and carries out its steps on the grid. Destinations come from its own
 * round if it has one, otherwise from the blackboard, where the cell is held as a reservation
 * until it is released. Each step also records whether the cell entered holds a fixture, so that
 * the next step knows it leaves something behind.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/scene/Scene.h"
#include "game/animation/AnimationController.h"
#include "game/crew/EnemyBlackboard.h"
#include "game/crew/GridEnemy.h"
#include "game/entities/GridTogglableEntity.h"
#include "game/grid/GridExtensions.h"
#include "game/grid/LevelMap.h"
#include "game/player/GridCharacterController.h"

namespace game {

Cell GridEnemy::GetDestination() {
    if (!myDestinations.empty()) {
        if (const auto& next = myDestinations[currentDestinationIndex]) {
            destinationCoord = next->LocalCoord();
        }
        // The index now points at the next stop, which is why ReleaseDestination steps back by
        // one.
        currentDestinationIndex = (currentDestinationIndex + 1) % myDestinations.size();
    } else if (blackboard && blackboard->TryGetDestination(destinationCoord, lastDestinationCoord)) {
        // A walk that was dropped or cut short has left its destination reserved.
        ReleaseReservation();
        reservation = destinationCoord;
    }
    lastDestinationCoord = destinationCoord;
    return destinationCoord;
}

void GridEnemy::ReleaseDestination() {
    ReleaseReservation();
    if (!myDestinations.empty()) {
        const std::size_t count = myDestinations.size();
        // Adding count before taking 1 keeps the unsigned index from wrapping: at index 0 of 3
        // stops this gives 2.
        if (const auto& latest = myDestinations[(currentDestinationIndex + count - 1) % count]) {
            latest->Open();
        }
    }
}

void GridEnemy::ReleaseReservation() {
    if (reservation && blackboard) {
        blackboard->ReleaseDestination(*reservation);
    }
    reservation.reset();
}

// Steps along the longer axis, and along y on a tie: an offset of (3, -2) gives (1, 0), and (2, 2)
// gives (0, 1). If that move isn't valid it takes the first unoccupied neighbour, or stays when
// there is none.
Cell GridEnemy::OneStepTowardPlayer() const {
    const Cell offset = player->LocalCoord() - LocalCoord();
    const Cell sign = CustomExtensions::Sign(offset);
    const Cell ahead = LocalCoord() + (std::abs(offset.x) > std::abs(offset.y) ? Cell{sign.x, 0} : Cell{0, sign.y});
    if (CurrentMap()->ValidMove(ahead)) {
        return ahead;
    }
    const Cell neighbour = CurrentMap()->GetFirstUnoccupiedNeighbor(LocalCoord()).LocalCoord();
    return neighbour == EnemyBlackboard::Nowhere ? LocalCoord() : neighbour;
}

bool GridEnemy::IsKeptFrom(Cell cell) const {
    if (player && !player->IsDead() && player->LocalCoord() == cell) {
        return true;
    }
    return std::ranges::any_of(engine::Scene::Get().All<MoveableGridEntityBase>(),
                               [&](const auto* other) { return other != this && other->HeldCell() == cell; });
}

void GridEnemy::UpdateEnemyRotation() const {
    if (animationController) {
        animationController->SetDirection(GridUtils::ToInt2(CurrentDirection()));
    }
}

void GridEnemy::SetWalking(bool walking) const {
    if (animationController) {
        animationController->SetWalking(walking);
    }
}

bool GridEnemy::TryMove(Cell direction) {
    return !IsDead() && ReactiveGridEntity::TryMove(direction);
}

// Path steps test no flags, so crew pass through whatever they have not seen. It must not lose its cell by that.
void GridEnemy::MoveTo(Cell targetCoord) {
    if (IsDead() || !CurrentMap()) {
        return;
    }
    // Both flags are set before the base move, while the enemy isn't yet on the target cell.
    // Stepping from open floor onto a fixture sets coversFixture, and the next step passes that on
    // to leavesFixture.
    leavesFixture = std::exchange(coversFixture, HasFixture(targetCoord));
    ReactiveGridEntity::MoveTo(targetCoord);
}

bool GridEnemy::LeavesSomethingBehind() const {
    return leavesFixture || ReactiveGridEntity::LeavesSomethingBehind();
}

bool GridEnemy::HasFixture(Cell cell) const {
    const Node node = CurrentMap()->GetNode(cell);
    if (MayStepOnto(cell) || node.MovableEntity() || node.Door()) {
        return false;
    }
    const GridEntityBase* occupant = OccupantOf(cell);
    // Another crew member on the cell hides what lies beneath, so its own record answers.
    const auto* ally = dynamic_cast<const GridEnemy*>(occupant);
    return ally ? ally->coversFixture : !occupant;
}

} // namespace game
