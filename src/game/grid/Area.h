#pragma once

#include <set>
#include <vector>

#include "engine/core/Cell.h"
#include "engine/scene/Component.h"

namespace game {

using engine::Cell;
class WallHider;

/// A part of the level, made of the cells under its child objects, whose small walls sink while the player is in it.
class Area : public engine::Component {
public:
    static void Describe(engine::Schema<Area>& schema);

    Cell CenterTile() const { return centerTile; }
    const std::set<Cell>& Coordinates() const { return coordinates; }

    void Enter() const { SetWallsHidden(true); }
    void Exit() const { SetWallsHidden(false); }

private:
    void OnStart() override;
    void OnDestroy() override;
    void SetWallsHidden(bool hidden) const;

    Cell centerTile;
    std::set<Cell> coordinates;
    std::vector<engine::Ref<WallHider>> smallWalls;
};

} // namespace game
