/*
 * Each new manager takes over as the instance when it is created.
 */
#include "game/grid/AreaManager.h"

#include "engine/scene/Schema.h"

namespace game {

ENGINE_COMPONENT(AreaManager);

void AreaManager::OnCreate() {
    TakeOverInstance();
}

} // namespace game
