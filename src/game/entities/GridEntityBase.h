#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "game/grid/Direction.h"

namespace game {

class LevelMap;

/// Something that stands on exactly one cell, faces somewhere, and may claim that cell.
class GridEntityBase : public engine::Component {
public:
    static void Describe(engine::Schema<GridEntityBase>& schema);

    /// A living character, a lamp or the like on that cell, if there is one.
    static const GridEntityBase* OccupantOf(Cell cell, const GridEntityBase* except = nullptr);

    engine::SceneObject& CachedTransform() const { return Object(); }
    Direction CurrentDirection() const { return currentDirection; }
    void SetCurrentDirection(Direction direction) { currentDirection = direction; }
    Cell LocalCoord() const { return localCoord; }
    /// Moves nothing and touches no flag.
    void SetLocalCoord(Cell coord) { localCoord = coord; }
    LevelMap* CurrentMap() const;
    /// The centre of its cell, or zero before it has needed the map.
    glm::vec3 WorldCoord() const;

    /// Snaps to the cell under the object, and claims or frees that cell according to `occupiesTile`, but leaves the
    /// claim of a character, or the mark of an interactable, on it.
    virtual void InitializeGridPosition();

protected:
    GridEntityBase() = default;

    void OnStart() override { InitializeGridPosition(); }
    /// Frees the cell.
    void OnDestroy() override;
    /// Whether somebody else, or something that takes the cell, is on its cell too.
    bool SharesItsCell() const;

private:
    virtual bool ClaimsCell() const { return occupiesTile; }

    Cell localCoord;
    bool occupiesTile = true;
    Direction currentDirection = Direction::UP;
    mutable engine::Ref<LevelMap> currentMap;
};

} // namespace game
