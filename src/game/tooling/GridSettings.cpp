/*
 * Registers the grid's settings, limiting the size to 1 to 32 and the scale to 0.1 to 4, so
 * neither can be set to zero.
 */
#include "game/tooling/GridSettings.h"

#include "engine/scene/Schema.h"

namespace game {

void GridSettings::Describe(engine::Schema<GridSettings>& schema) {
    schema.Setting("GridSize", &GridSettings::GridSize).Between(1, 32);
    schema.Setting("GridScale", &GridSettings::GridScale).Between(0.1f, 4.0f);
    schema.Setting("GridLineColor", &GridSettings::GridLineColor);
    schema.Setting("GridOrigin", &GridSettings::GridOrigin);
}

} // namespace game
