#include "game/grid/SaveManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>

#include "engine/core/Data.h"
#include "engine/core/Log.h"
#include "engine/storage/UserFolder.h"
#include "game/grid/LevelMap.h"

namespace game::SaveManager {
namespace {

using engine::Data;
using engine::Tint;
constexpr engine::LogChannel SaveLog{"SaveManager"};

/// No name may lead out of the folder.
bool IsValidName(std::string_view name) {
    using namespace std::string_view_literals;
    return name.find_first_not_of(" \t\n\v\f\r") != std::string_view::npos &&
           name.find_first_of("/\\\0"sv) == std::string_view::npos && name != "." && name != "..";
}

std::string InSaveFolder(const std::string& fileName) {
    return fmt::format("{}/{}{}", SaveFolder, fileName, FileExtension);
}

bool IsLoadable(const LevelMapData& data) {
    const auto fits = [&](const LevelNode& node) {
        return node.x >= 0 && node.x < data.width && node.y >= 0 && node.y < data.height && node.type <= NodeType::None;
    };
    return data.IsValid() && std::isfinite(data.scale) && data.scale > 0.0f &&
           std::ranges::all_of(data.levelNodes, fits);
}

/// Whether the reader would take the file back. Each cell is a record of five numbers, and the file a record of four
/// members.
bool CanBeReadBack(const LevelMapData& data, std::string_view text) {
    constexpr std::size_t ValuesPerCell = 6;
    constexpr std::size_t ValuesAroundCells = 5;
    return text.size() <= Data::MaxFileSize &&
           data.levelNodes.size() <= (Data::MaxValues - ValuesAroundCells) / ValuesPerCell;
}

std::string ToText(const LevelMapData& data) {
    std::string nodes;
    for (const LevelNode& node : data.levelNodes) {
        nodes +=
            fmt::format(R"({}{{"x":{},"y":{},"gridBufferIndex":{},"type":{},"bitmask":{}}})", nodes.empty() ? "" : ",",
                        node.x, node.y, node.gridBufferIndex, static_cast<int>(node.type), node.bitmask);
    }
    return fmt::format(R"({{"scale":{},"width":{},"height":{},"levelNodes":[{}]}})", data.scale, data.width,
                       data.height, nodes);
}

/// Throws a `DataError` at a value of the wrong kind. A number that its field cannot hold only spoils the result.
class LevelReader {
public:
    std::optional<LevelMapData> Read(const Data& file) {
        LevelMapData data{Number<float>(file, "scale"), Number<int>(file, "width"), Number<int>(file, "height"), {}};
        if (const Data* nodes = file.Find("levelNodes"); nodes && !nodes->Is(Data::Kind::Null)) {
            for (const Data& node : nodes->Items()) {
                data.levelNodes.push_back(
                    {Number<int>(node, "x"), Number<int>(node, "y"), Number<int>(node, "gridBufferIndex"),
                     NodeType{Number<std::uint8_t>(node, "type")}, Number<std::uint8_t>(node, "bitmask")});
            }
        }
        return allInRange ? std::optional{std::move(data)} : std::nullopt;
    }

private:
    template <class T>
    T Number(const Data& record, std::string_view name) {
        const Data* member = record.Find(name);
        const double value = member ? member->Number() : 0.0;
        const bool inRange = value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
        allInRange &= inRange && (std::floating_point<T> || value == std::floor(value));
        return inRange ? static_cast<T>(value) : T{};
    }

    bool allInRange = true;
};

} // namespace

bool SaveToFile(const LevelMap* map, const std::string& fileName) {
    if (!map || !IsValidName(fileName)) {
        SaveLog.Error(Tint::Plain, "Invalid parameters for SaveToFile.");
        return false;
    }
    const std::optional<LevelMapData> data = CreateLevelMapData(map);
    if (!data) {
        return false;
    }
    const std::string text = ToText(*data);
    if (!CanBeReadBack(*data, text)) {
        SaveLog.Error(Tint::Plain, "Failed to save level '{}': a file of {} cells would be too large to load back",
                      fileName, data->levelNodes.size());
        return false;
    }
    if (const std::error_code error = engine::UserFolder::Get().Write(InSaveFolder(fileName), text)) {
        SaveLog.Error(Tint::Plain, "Failed to save level '{}': {}", fileName, error.message());
        return false;
    }
    SaveLog.Info(Tint::Plain, "Saved level to: {}", GetFilePath(fileName));
    return true;
}

bool LoadFromFile(const std::string& fileName, LevelMap* map) {
    if (!map || !IsValidName(fileName)) {
        SaveLog.Error(Tint::Plain, "Invalid parameters for LoadFromFile.");
        return false;
    }
    const std::string path = GetFilePath(fileName);
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) {
        SaveLog.Warning(Tint::Plain, "Save file not found: {}", path);
        return false;
    }
    std::optional<LevelMapData> data;
    try {
        data = LevelReader{}.Read(*Data::ReadFile(path));
    } catch (const engine::DataError& error) {
        SaveLog.Error(Tint::Plain, "Failed to load level '{}': {}", fileName, error.what());
        return false;
    }
    if (!data || !IsLoadable(*data)) {
        SaveLog.Error(Tint::Plain, "Invalid data in file: {}", path);
        return false;
    }
    LoadLevelMapData(*data, map);
    SaveLog.Info(Tint::Plain, "Loaded level from: {}", path);
    return true;
}

std::optional<LevelMapData> CreateLevelMapData(const LevelMap* map) {
    if (!map || map->Nodes().empty()) {
        SaveLog.Error(Tint::Plain, "Cannot create data: {}.", map ? "nodes array is null or empty" : "map is null");
        return std::nullopt;
    }
    return LevelMapData{map->GridScale(), map->GridWidth(), map->GridHeight(), ToLevelNodes(map->Nodes())};
}

bool LoadLevelMapData(const LevelMapData& data, LevelMap* map) {
    if (!map || !IsLoadable(data)) {
        SaveLog.Error(Tint::Plain, "Cannot load data: {}.", map ? "invalid data structure" : "map is null");
        return false;
    }
    map->SetGridDimensions(data.scale, data.width, data.height);
    map->SetNodes(ToNodes(data.levelNodes));
    return true;
}

std::string SaveDirectory() {
    return engine::UserFolder::Get().PathOf(SaveFolder);
}

std::string GetFilePath(const std::string& fileName) {
    return engine::UserFolder::Get().PathOf(InSaveFolder(fileName));
}

bool EnsureSaveDirectoryExists() {
    std::error_code error;
    std::filesystem::create_directories(SaveDirectory(), error);
    return !error;
}

} // namespace game::SaveManager
