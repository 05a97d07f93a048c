/*
 * Makes the weapon's range a setting, which stays 0 when nothing sets it.
 */
#include "game/entities/GridWeapon.h"

#include "engine/scene/Schema.h"

namespace game {

ENGINE_COMPONENT(GridWeapon);

void GridWeapon::Describe(engine::Schema<GridWeapon>& schema) {
    schema.Extends<GridEntityBase>();
    schema.Setting("range", &GridWeapon::range);
}

} // namespace game
