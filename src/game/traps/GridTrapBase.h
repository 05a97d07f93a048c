#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"
#include "engine/scene/LayerMask.h"
#include "game/traps/TrapEffect.h"
#include "game/vision/FogVeil.h"

namespace engine {
class DebugDraw;
}

namespace game {
class LevelMap;
class MoveableGridEntityBase;
} // namespace game

namespace game::TrapSystem {

using engine::Cell;

enum class TrapAreaType { Directional, Area };
constexpr auto EnumNames(TrapAreaType /*value*/) {
    return std::array{"Directional", "Area"};
}

/// Covers a line or a square of cells, and applies its effects to a character once each time that it enters them.
/// A trap neither occupies nor covers its own cell.
class GridTrapBase : public engine::Component {
public:
    static void Describe(engine::Schema<GridTrapBase>& schema);

    int TrapLengthInTiles() const { return trapLengthInTiles; }
    Cell TrapDirection() const { return trapDirection; }
    TrapAreaType AreaType() const { return areaType; }
    int AreaRadius() const { return areaRadius; }
    LevelMap* CurrentMap() const { return currentMap.Get(); }
    Cell TrapGridPosition() const { return trapGridPosition; }
    bool IsApplyingEffects() const { return isApplyingEffects; }
    bool IsActivated() const { return isActivated; }
    int CurrentDurationCounter() const { return currentDurationCounter; }
    /// Whether the duration is counting down.
    bool HasTriggered() const { return hasTriggered; }
    engine::EventList<GridTrapBase&>& OnEffectDurationExpired() { return onEffectDurationExpired; }
    engine::EventList<GridTrapBase&>& OnEffectUsesLost() { return onEffectUsesLost; }
    Cell CurrentEndPosition() const { return currentEndPosition; }
    void SetCurrentEndPosition(Cell cell) { currentEndPosition = cell; }

    /// Worked out from the grid as it is now.
    virtual std::vector<Cell> GetCoveredTiles() const;
    /// The covered cells as of the last update of the extent, which is what the trap shows.
    std::span<const Cell> Extent() const { return extent; }

    /// Affects those who stand on covered cells at once.
    virtual void Activate();
    /// The trap keeps its extent and its marks in the grid; it only affects nobody.
    virtual void Deactivate();
    /// For a trap whose object has been moved.
    void RefreshGridPosition();

protected:
    GridTrapBase() = default;

    virtual void InitializeRenderer() = 0;
    virtual void OnRendererInitialize() = 0;
    virtual void OnTrapAreaUpdated(Cell startPos, Cell endPos) = 0;

    virtual void UpdateTrapArea();
    virtual bool IsValidTarget(const MoveableGridEntityBase& entity) const;
    virtual void DrawDebug(engine::DebugDraw& draw) const;

    /// Lines are tagged with the name of the concrete class.
    engine::LogChannel TrapLog() const;
    bool ChecksForBlockers() const { return checkForBlockers; }
    /// How many of `length` cells along the direction come before the grid's edge and, if asked, a wall or a movable.
    int MeasureLine(int length, bool stopAtBlockers) const;
    /// Those cells.
    std::vector<Cell> WalkLine(int length, bool stopAtBlockers) const;
    /// The last cell of a line, or the trap's own if the line is empty.
    Cell EndOf(std::span<const Cell> line) const { return line.empty() ? trapGridPosition : line.back(); }
    /// Makes these the trap's extent, and shows it.
    void SetExtent(std::vector<Cell> cells, Cell end);
    /// The direction in the world, of length 1 or zero.
    glm::vec3 Heading() const;
    /// On an affected layer, with a status, and alive: a body is wherever its body object is.
    bool CanBeAffected(const MoveableGridEntityBase& entity) const;

private:
    struct TrackedEntityState {
        engine::Ref<MoveableGridEntityBase> entity;
        bool isCurrentlyInTrap = false;
        /// During its present stay.
        bool hasBeenAffected = false;
    };

    void OnCreate() override { InitializeRenderer(); }
    void OnStart() override;
    void OnDestroy() override;

    void OnTurnSystemReaction();
    void HandleDurationExpired();
    /// Follows the object to the cell under it; true if that is another one.
    bool UpdateGridPosition();
    std::vector<Cell> CalculateCoveredTiles(bool withBlockers) const;
    Cell CalculateEndPosition(std::span<const Cell> covered) const;
    void UpdateTrapMarkersInGrid(std::span<const Cell> covered);
    void ClearTrapMarkersFromGrid();
    void UpdateTrapVisibility();

    // GridTrapBaseTargets.cpp

    void RefreshTracking();
    void RefreshDetectionArea();
    bool IsNear(std::span<const Cell> covered, Cell cell) const;
    TrackedEntityState* FindTracked(const MoveableGridEntityBase* entity);
    void OnEntityMoved();
    void CheckAndApplyEffects();
    /// Notes whether a tracked character is on a covered cell. Gives its state, or none if it is not tracked.
    TrackedEntityState* UpdateStay(const MoveableGridEntityBase* entity);
    void ApplyEffectsToEntity(MoveableGridEntityBase& entity);
    void ApplyEffect(MoveableGridEntityBase& entity, const TrapEffect& effect) const;
    void ApplyStunEffect(const MoveableGridEntityBase& entity, const TrapEffect& effect) const;
    void ApplyPushbackEffect(MoveableGridEntityBase& entity, const TrapEffect& effect) const;

    // GridTrapBaseDebug.cpp

    void DrawDebugCells(engine::DebugDraw& draw) const;
    void DrawDebugTracking(engine::DebugDraw& draw) const;

    TrapAreaType areaType = TrapAreaType::Directional;
    int trapLengthInTiles = 5;
    Cell trapDirection{1, 0};
    bool checkForBlockers = true;
    int areaRadius = 2;
    /// Characters within this many cells of a covered one are watched step by step.
    int detectionRadius = 2;
    bool requiresActivation = false;
    std::vector<TrapEffect> effects{{.effectType = TrapEffectType::Stun}, {.effectType = TrapEffectType::Pushback}};
    /// Applications until `onEffectUsesLost`, which has to end the trap itself; 0 for no limit.
    int uses = 0;
    engine::EventList<GridTrapBase&> onEffectUsesLost;
    /// Player actions from the first application until `onEffectDurationExpired`; 0 for never.
    int effectDurationTurns = 0;
    bool autoDeactivateAfterDuration = false;
    engine::EventList<GridTrapBase&> onEffectDurationExpired;
    engine::LayerMask affectedLayers = engine::LayerMask::All();
    bool showDetectionArea = true;
    engine::Color trapAreaColor{1.0f, 0.0f, 0.0f, 0.3f};
    engine::Color detectionAreaColor{1.0f, 1.0f, 0.0f, 0.15f};

    engine::Ref<LevelMap> currentMap;
    Cell trapGridPosition;
    Cell currentEndPosition;
    std::vector<Cell> extent;
    std::vector<Cell> currentTrapMarkers;
    FogVeil veil;
    bool isActivated = false;
    bool isApplyingEffects = false;
    bool hasTriggered = false;
    int currentDurationCounter = 0;

    std::vector<TrackedEntityState> trackedEntities;
    /// The covered cells for all entry tests of one frame.
    std::vector<Cell> trapTilesCache;
    std::int64_t lastDetectionRefreshFrame = -1;
};

} // namespace game::TrapSystem
