/*
 * Runs a trap's life on the grid: it finds the cell under its object, works out the cells it
 * covers, marks them in the map and shows or hides itself with the fog. OnStart hooks it to player
 * actions, debug drawing and fog updates. After that, a player action updates the position, the
 * countdown, the tracked characters and the area, in that order, and then applies effects.
 * Subclasses join in through the virtual methods for the covered cells and their display. Without
 * a map no cells are covered and no marks are set.
 */
#include "game/traps/GridTrapBase.h"

#include <algorithm>

#include "engine/graphics/DebugDraw.h"
#include "engine/scene/Schema.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"
#include "game/turns/ReactiveTurnManager.h"
#include "game/vision/FogOfWarManager.h"

namespace game::TrapSystem {

using engine::Tint;

void GridTrapBase::Describe(engine::Schema<GridTrapBase>& schema) {
    constexpr int Limit = LevelMap::MaxSide;
    schema.Setting("areaType", &GridTrapBase::areaType);
    schema.Setting("trapLengthInTiles", &GridTrapBase::trapLengthInTiles).Between(0, Limit);
    schema.Setting("trapDirection", &GridTrapBase::trapDirection).OneStep();
    schema.Setting("checkForBlockers", &GridTrapBase::checkForBlockers);
    schema.Setting("areaRadius", &GridTrapBase::areaRadius).Between(0, Limit);
    schema.Setting("detectionRadius", &GridTrapBase::detectionRadius).Between(0, Limit);
    schema.Setting("requiresActivation", &GridTrapBase::requiresActivation);
    schema.Setting("effects", &GridTrapBase::effects);
    schema.Setting("uses", &GridTrapBase::uses);
    schema.Setting("onEffectUsesLost", &GridTrapBase::onEffectUsesLost);
    schema.Setting("effectDurationTurns", &GridTrapBase::effectDurationTurns);
    schema.Setting("autoDeactivateAfterDuration", &GridTrapBase::autoDeactivateAfterDuration);
    schema.Setting("onEffectDurationExpired", &GridTrapBase::onEffectDurationExpired);
    schema.Setting("affectedLayers", &GridTrapBase::affectedLayers);
    schema.Setting("showDetectionArea", &GridTrapBase::showDetectionArea);
    schema.Setting("trapAreaColor", &GridTrapBase::trapAreaColor);
    schema.Setting("detectionAreaColor", &GridTrapBase::detectionAreaColor);
    schema.Action("Activate", &GridTrapBase::Activate);
    schema.Action("Deactivate", &GridTrapBase::Deactivate);
    schema.Action("RefreshGridPosition", &GridTrapBase::RefreshGridPosition);
}

// Applies no effects itself: a character who already stands on a covered cell is only tracked
// here, and is affected by a later check.
void GridTrapBase::OnStart() {
    currentMap = LevelManager::GetCurrentMap();
    if (currentMap) {
        UpdateGridPosition();
        Object().SetPosition(currentMap->GridToWorld(trapGridPosition));
    }
    // InitializeRenderer has run in OnCreate by now, so what it added to the object is present
    // when the veil collects.
    veil.Collect(Object());
    isActivated = !requiresActivation;
    OnRendererInitialize();

    ReactiveTurnSystem::ListenToPlayerActions(this, &GridTrapBase::OnTurnSystemReaction);
    engine::DebugDraw::OnDraw.Add(this, &GridTrapBase::DrawDebug);
    if (FogOfWarManager* fog = FogOfWarManager::Instance()) {
        fog->OnVisibilityUpdated.Add(this, &GridTrapBase::UpdateTrapVisibility);
    }
    RefreshTracking();
    UpdateTrapArea();
    UpdateTrapVisibility();
}

// The marks are kept in the map's nodes, so they have to be taken back before the list of marked
// cells goes away with the trap.
void GridTrapBase::OnDestroy() {
    veil.SetVisible(true);
    ClearTrapMarkersFromGrid();
}

engine::LogChannel GridTrapBase::TrapLog() const {
    return {Type().Name()};
}

void GridTrapBase::Activate() {
    if (isActivated) {
        TrapLog().Warning(Tint::Plain, "Trap is already activated");
        return;
    }
    // Set before the check below, which affects nobody while the flag is false.
    isActivated = true;
    TrapLog().Info(Tint::Plain, "Trap activated at {}", trapGridPosition);
    RefreshGridPosition();
    CheckAndApplyEffects();
}

// A running countdown goes on while the trap is deactivated. A character who was affected and
// stays on the covered cells is still noted as affected, so a new activation during the same stay
// does not affect them again.
void GridTrapBase::Deactivate() {
    if (!isActivated) {
        TrapLog().Warning(Tint::Plain, "Trap is already deactivated");
        return;
    }
    isActivated = false;
    RefreshGridPosition();
    TrapLog().Info(Tint::Plain, "Trap deactivated at {}", trapGridPosition);
}

void GridTrapBase::RefreshGridPosition() {
    if (UpdateGridPosition()) {
        TrapLog().Info(Tint::Plain, "Trap position refreshed to {}", trapGridPosition);
    }
    RefreshTracking();
    UpdateTrapArea();
}

void GridTrapBase::OnTurnSystemReaction() {
    // A pushed player who carries something registers actions with every step.
    if (isApplyingEffects) {
        TrapLog().Info(Tint::Plain, "Skipping update during effect application");
        return;
    }
    if (UpdateGridPosition()) {
        TrapLog().Info(Tint::Plain, "Trap position updated to {}", trapGridPosition);
    }
    // With a counter of 3, the next three calls that get here leave 2, 1 and 0, and the third one
    // expires it. That call then returns early, so no effects are applied in it.
    if (hasTriggered) {
        --currentDurationCounter;
        TrapLog().Info(Tint::Plain, "Duration countdown: {} turns remaining", currentDurationCounter);
        if (currentDurationCounter <= 0) {
            HandleDurationExpired();
            return;
        }
    }
    RefreshTracking();
    UpdateTrapArea();
    CheckAndApplyEffects();
}

void GridTrapBase::HandleDurationExpired() {
    TrapLog().Info(Tint::Plain, "Effect duration expired at {}", trapGridPosition);
    // Raised before the reset, so listeners still find HasTriggered() true. Clearing the flag
    // afterwards lets the next application start a new countdown. If a listener has already
    // deactivated the trap, the call below only logs a warning.
    onEffectDurationExpired.Raise(*this);
    hasTriggered = false;
    currentDurationCounter = 0;
    if (autoDeactivateAfterDuration) {
        Deactivate();
    }
}

// Without a map the cell stays as it was and the result is false.
bool GridTrapBase::UpdateGridPosition() {
    const Cell previous = trapGridPosition;
    if (currentMap) {
        trapGridPosition = currentMap->WorldToGrid(Object().Position());
    }
    return trapGridPosition != previous;
}

glm::vec3 GridTrapBase::Heading() const {
    // The grid's y runs along the world's z: a direction of (0, 1) gives (0, 0, 1).
    return engine::UnitOrZero({trapDirection.x, 0, trapDirection.y});
}

std::vector<Cell> GridTrapBase::GetCoveredTiles() const {
    return CalculateCoveredTiles(checkForBlockers);
}

std::vector<Cell> GridTrapBase::CalculateCoveredTiles(bool withBlockers) const {
    if (areaType == TrapAreaType::Directional) {
        return WalkLine(trapLengthInTiles, withBlockers);
    }
    std::vector<Cell> square;
    if (const LevelMap* map = CurrentMap()) {
        ForEachCellAround(map->Dimensions(), trapGridPosition, areaRadius, [&](Cell cell) {
            // In a square, walls only remove their own cells. Cells behind them stay covered, and
            // movables do not count as blockers here, unlike on a line. A radius of 1 gives at
            // most 8 cells, as the trap's own is left out.
            if (cell != trapGridPosition && !(withBlockers && map->IsWall(cell))) {
                square.push_back(cell);
            }
        });
    }
    // Column by column.
    std::ranges::sort(square);
    return square;
}

// `length` must not be negative, since WalkLine turns the result into a size. The trap's own cell
// is not tested. The grid's edge ends the line even if blockers are ignored. With a length of 5
// and a wall at distance 3, the loop stops there and gives 2.
int GridTrapBase::MeasureLine(int length, bool stopAtBlockers) const {
    if (!currentMap || trapDirection == Cell{}) {
        return 0;
    }
    for (int distance = 1; distance <= length; ++distance) {
        const std::optional<Node> node = currentMap->TryGetNode(trapGridPosition + trapDirection * distance);
        if (!node || (stopAtBlockers && (node->IsWall() || node->MovableEntity()))) {
            return distance - 1;
        }
    }
    return length;
}

std::vector<Cell> GridTrapBase::WalkLine(int length, bool stopAtBlockers) const {
    std::vector<Cell> line(static_cast<std::size_t>(MeasureLine(length, stopAtBlockers)));
    // The captured cell starts at the trap's own and moves on before it is returned, so the own
    // cell is left out. From (2, 3) along (1, 0), a measure of 2 gives (3, 3) and (4, 3).
    std::ranges::generate(line, [this, cell = trapGridPosition]() mutable { return cell = cell + trapDirection; });
    return line;
}

// A line that ignores blockers ends at its full set length, even where the grid is shorter: from
// (2, 3) along (1, 0) with length 5 that is (7, 3). Otherwise the end is the last covered cell.
Cell GridTrapBase::CalculateEndPosition(std::span<const Cell> covered) const {
    if (areaType == TrapAreaType::Area) {
        return trapGridPosition;
    }
    return checkForBlockers ? EndOf(covered) : trapGridPosition + trapDirection * trapLengthInTiles;
}

void GridTrapBase::UpdateTrapArea() {
    if (currentMap) {
        std::vector<Cell> covered = GetCoveredTiles();
        const Cell end = CalculateEndPosition(covered);
        UpdateTrapMarkersInGrid(covered);
        // Comes last because it moves the list away, which the end and the marks are worked out
        // from.
        SetExtent(std::move(covered), end);
    }
}

void GridTrapBase::SetExtent(std::vector<Cell> cells, Cell end) {
    extent = std::move(cells);
    currentEndPosition = end;
    OnTrapAreaUpdated(trapGridPosition, end);
    // The fog may have recomputed earlier in this action, before the trap reached into view.
    UpdateTrapVisibility();
}

// Needs a map, which UpdateTrapArea has tested. The old marks go first, or cells that the trap no
// longer covers would stay marked. The trap's own cell is marked too, although it is not covered.
void GridTrapBase::UpdateTrapMarkersInGrid(std::span<const Cell> covered) {
    ClearTrapMarkersFromGrid();
    currentTrapMarkers.assign(covered.begin(), covered.end());
    currentTrapMarkers.push_back(trapGridPosition);
    for (const Cell cell : currentTrapMarkers) {
        currentMap->GetNode(cell).SetIsTrap(true);
    }
}

void GridTrapBase::ClearTrapMarkersFromGrid() {
    if (currentMap) {
        for (const Cell cell : currentTrapMarkers) {
            currentMap->GetNode(cell).SetIsTrap(false);
        }
    }
    currentTrapMarkers.clear();
}

// One visible cell is enough to show the whole trap. Without a fog manager the veil is left as it
// is.
void GridTrapBase::UpdateTrapVisibility() {
    if (const FogOfWarManager* fog = FogOfWarManager::Instance()) {
        const auto isSeen = [fog](Cell cell) { return fog->IsTileVisible(cell); };
        veil.SetVisible(isSeen(trapGridPosition) || std::ranges::any_of(GetCoveredTiles(), isSeen));
    }
}

} // namespace game::TrapSystem
