/*
 * Makes the concrete trap known to the engine as a component.
 */
#include "game/traps/GridTrap.h"

#include "engine/scene/Schema.h"

namespace game {

ENGINE_COMPONENT(GridTrap);

} // namespace game
