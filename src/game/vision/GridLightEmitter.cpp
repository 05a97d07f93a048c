/*
 * Registers the emitter as a component and names the settings that scene data may give it, with
 * the intensity limited to 0 to 1.
 */
#include "game/vision/GridLightEmitter.h"

#include "engine/scene/Schema.h"
#include "game/vision/GridShape.h"

namespace game {

ENGINE_COMPONENT(GridLightEmitter);

void GridLightEmitter::Describe(engine::Schema<GridLightEmitter>& schema) {
    schema.Setting("isOn", &GridLightEmitter::isOn);
    schema.Setting("shape", &GridLightEmitter::shape);
    schema.Setting("intensity", &GridLightEmitter::intensity).Between(0, 1);
}

} // namespace game
