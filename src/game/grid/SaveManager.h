#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/grid/MapData.h"

namespace game {

class LevelMap;

/// The content of a level file. `FindGridFault` tells whether a grid can be built from it.
struct LevelMapData {
    float scale = 0.0f;
    int width = 0;
    int height = 0;
    /// Row by row.
    std::vector<LevelNode> levelNodes;
};

/// Keeps grids as files in the player's folder. What fails says why in the log, and leaves file and map as they were.
namespace SaveManager {

inline constexpr std::string_view SaveFolder = "LevelData";
inline constexpr std::string_view FileExtension = ".json";

bool SaveToFile(const LevelMap* map, const std::string& fileName);
bool LoadFromFile(const std::string& fileName, LevelMap* map);

std::optional<LevelMapData> CreateLevelMapData(const LevelMap* map);
bool LoadLevelMapData(const LevelMapData& data, LevelMap* map);

std::string SaveDirectory();
std::string GetFilePath(const std::string& fileName);
/// False when it cannot be made.
bool EnsureSaveDirectoryExists();

} // namespace SaveManager
} // namespace game
