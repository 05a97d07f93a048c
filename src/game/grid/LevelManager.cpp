#include "game/grid/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/grid/LevelMap.h"

namespace game {

ENGINE_COMPONENT(LevelManager);

void LevelManager::Describe(engine::Schema<LevelManager>& schema) {
    schema.ExecutionOrder(-1500);
    schema.Setting("levelMap", &LevelManager::levelMap);
}

LevelMap* LevelManager::GetCurrentMap() {
    LevelMap* map = Instance() ? Instance()->GetLevelMap() : nullptr;
    if (!map) {
        engine::Log::Error("[LevelManager] No LevelMap available!");
    }
    return map;
}

void LevelManager::OnCreate() {
    if (ClaimInstance() && !engine::FindIfUnset(levelMap)) {
        engine::Log::Error("[LevelManager] No LevelMap found in scene!");
    }
}

} // namespace game
