#pragma once

#include "engine/scene/Singleton.h"

namespace game {

class LevelMap;

/// The scene's single way to its grid.
class LevelManager : public engine::Component, public engine::Singleton<LevelManager> {
public:
    static void Describe(engine::Schema<LevelManager>& schema);

    /// Logs an error when there is none.
    static LevelMap* GetCurrentMap();
    LevelMap* GetLevelMap() const { return levelMap.Get(); }

    /// The current map, to and from a level file.
    static bool SaveCurrentLevel(const std::string& fileName);
    static bool LoadLevel(const std::string& fileName);

private:
    void OnCreate() override;

    engine::Ref<LevelMap> levelMap;
};

} // namespace game
