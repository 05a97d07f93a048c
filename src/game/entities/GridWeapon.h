#pragma once

#include "game/entities/GridEntityBase.h"

namespace game {

/// A weapon lying on a cell. Crew find it by the tag "Weapon".
class GridWeapon : public GridEntityBase {
public:
    static void Describe(engine::Schema<GridWeapon>& schema);

    /// Its holder can attack what is nearer than this, so 0 is useless and 2 reaches the eight neighbours.
    int Range() const { return range; }
    void SetRange(int value) { range = value; }

private:
    int range = 0;
};

} // namespace game
