/*
 * The object's cell is worked out once at the start, and a callback on player actions compares the
 * player's cell with it, requesting the scene on a match.
 */
#include "game/grid/SceneSwap.h"

#include "engine/scene/SceneDirector.h"
#include "engine/scene/Schema.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"
#include "game/player/GridCharacterController.h"
#include "game/turns/ReactiveTurnManager.h"

namespace game {

ENGINE_COMPONENT(SceneSwap);

void SceneSwap::Describe(engine::Schema<SceneSwap>& schema) {
    schema.Setting("sceneName", &SceneSwap::sceneName).NamesScene();
}

void SceneSwap::OnStart() {
    // Moving the object later does not move the exit. Without a current map the cell keeps its
    // default value.
    if (const LevelMap* map = LevelManager::GetCurrentMap()) {
        localCoord = map->Snap(Object());
    }
    ReactiveTurnSystem::ListenToPlayerActions(this, &SceneSwap::CheckForPlayer);
}

void SceneSwap::CheckForPlayer() const {
    const GridCharacterController* player = GridCharacterController::Instance();
    if (player && player->LocalCoord() == localCoord) {
        engine::SceneDirector::Get().RequestLoad(sceneName);
    }
}

} // namespace game
