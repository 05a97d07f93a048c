/*
 * Gives static callers one way to the scene's map, through the singleton instance. Saving and
 * loading start from GetCurrentMap, so without a map they return false once its error is logged.
 */
#include "game/grid/LevelManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/grid/LevelMap.h"
#include "game/grid/SaveManager.h"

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

bool LevelManager::SaveCurrentLevel(const std::string& fileName) {
    const LevelMap* map = GetCurrentMap();
    return map && SaveManager::SaveToFile(map, fileName);
}

bool LevelManager::LoadLevel(const std::string& fileName) {
    LevelMap* map = GetCurrentMap();
    return map && SaveManager::LoadFromFile(fileName, map);
}

void LevelManager::OnCreate() {
    // A manager that does not get to be the instance stops at the first test: it neither looks for
    // a map nor logs the lack of one.
    if (ClaimInstance() && !engine::FindIfUnset(levelMap)) {
        engine::Log::Error("[LevelManager] No LevelMap found in scene!");
    }
}

} // namespace game
