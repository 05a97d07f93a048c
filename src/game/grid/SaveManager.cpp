/*
 * Turns a level map into JSON text and back. Saving copies the map into a `LevelMapData`, writes
 * that as text and runs the text through the loading checks before any file is touched. Loading
 * reads and checks the whole file first, and only then changes the map. Both directions share
 * `ReadLevel` and `FindGridFault`, so a level that fails to load is refused when it is saved.
 */
#include "game/grid/SaveManager.h"

#include <filesystem>
#include <limits>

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
    // The `sv` suffix keeps the null character in the set, where a plain C string would end before
    // it. A name of nothing but white space is refused too, as is an empty one.
    return name.find_first_not_of(" \t\n\v\f\r") != std::string_view::npos &&
           name.find_first_of("/\\\0"sv) == std::string_view::npos && name != "." && name != "..";
}

std::string InSaveFolder(const std::string& fileName) {
    return fmt::format("{}/{}{}", SaveFolder, fileName, FileExtension);
}

std::string ToText(const LevelMapData& data) {
    std::string nodes;
    for (const LevelNode& node : data.levelNodes) {
        // The comma goes before every cell but the first, told by `nodes` still being empty.
        // Doubled braces are how the formatter writes a single one.
        nodes +=
            fmt::format(R"({}{{"x":{},"y":{},"gridBufferIndex":{},"type":{},"bitmask":{}}})", nodes.empty() ? "" : ",",
                        node.x, node.y, node.gridBufferIndex, static_cast<int>(node.type), node.bitmask);
    }
    return fmt::format(R"({{"scale":{},"width":{},"height":{},"levelNodes":[{}]}})", data.scale, data.width,
                       data.height, nodes);
}

/// A member of a cell, 0 unless given.
int CellMember(const Data& cell, std::string_view name) {
    const Data* member = cell.Find(name);
    return member ? member->Int() : 0;
}

std::uint8_t CellMember(const Data& cell, std::string_view name, int most) {
    const int value = CellMember(cell, name);
    // Tested before the cast, which would turn 256 into 0. A missing member counts as 0 and
    // passes, so the member named in the error is one that the cell really has.
    if (value < 0 || value > most) {
        cell.At(name).Expected(fmt::format("a whole number from 0 to {}", most));
    }
    return static_cast<std::uint8_t>(value);
}

/// Throws a `DataError` at the first value that does not fit, saying why.
LevelMapData ReadLevel(const Data& file) {
    // A scale too large for a float is infinite, and one too small for it 0: the grid's check refuses both.
    LevelMapData data{
        static_cast<float>(file.At("scale").Number()), file.At("width").Int(), file.At("height").Int(), {}};
    for (const Data& cell : file.At("levelNodes").Items()) {
        // Members are read in the order written, so the first bad one in a cell is the one
        // reported. `None` is the last node type, with the value 2, so a type of 3 is refused here
        // before it can become a `NodeType`.
        data.levelNodes.push_back({CellMember(cell, "x"), CellMember(cell, "y"), CellMember(cell, "gridBufferIndex"),
                                   NodeType{CellMember(cell, "type", static_cast<int>(NodeType::None))},
                                   CellMember(cell, "bitmask", std::numeric_limits<std::uint8_t>::max())});
    }
    // The values are well formed one by one at this point; this checks that together they make a
    // grid.
    if (const std::optional<GridFault> fault =
            FindGridFault(data.scale, data.width, data.height, data.levelNodes, "levelNodes")) {
        RefuseGrid(file, *fault);
    }
    return data;
}

/// Why the reader would not take the file back, if it would not.
std::optional<std::string> WhyNotReadBack(const std::string& fileName, const std::string& text) {
    // Comes first, so that text over the limit is turned down without being parsed.
    if (text.size() > Data::MaxFileSize) {
        return fmt::format("expected at most {} bytes", Data::MaxFileSize);
    }
    try {
        // The result is dropped: only whether it throws matters. The path is passed along to
        // `Parse` with the text.
        ReadLevel(*Data::Parse(text, InSaveFolder(fileName)));
    } catch (const engine::DataError& error) {
        return error.what();
    }
    return std::nullopt;
}

} // namespace

bool SaveToFile(const LevelMap* map, const std::string& fileName) {
    if (!map || !IsValidName(fileName)) {
        SaveLog.Error(Tint::Plain, "Invalid parameters for SaveToFile.");
        return false;
    }
    const std::optional<LevelMapData> data = CreateLevelMapData(map);
    // `CreateLevelMapData` has already logged the reason.
    if (!data) {
        return false;
    }
    const std::string text = ToText(*data);
    // Has to come before the write, so that a refused level leaves an earlier save of the same
    // name in place.
    if (const std::optional<std::string> fault = WhyNotReadBack(fileName, text)) {
        SaveLog.Error(Tint::Plain, "Failed to save level '{}': the file would not load back: {}", fileName, *fault);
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
    // With an error code given, `exists` does not throw: a path that cannot be examined gives
    // false and is reported as not found.
    if (std::error_code ignored; !std::filesystem::exists(path, ignored)) {
        SaveLog.Warning(Tint::Plain, "Save file not found: {}", path);
        return false;
    }
    // Reading and checking have separate handlers because their messages differ: the first names
    // the level, while the second leaves the place to the fault itself.
    std::shared_ptr<const Data> file;
    try {
        file = Data::ReadFile(path);
    } catch (const engine::DataError& error) {
        SaveLog.Error(Tint::Plain, "Failed to load level '{}': {}", fileName, error.what());
        return false;
    }
    LevelMapData data;
    try {
        data = ReadLevel(*file);
    } catch (const engine::DataError& error) {
        // The fault begins with the path of the file.
        SaveLog.Error(Tint::Plain, "Invalid data in file: {}", error.what());
        return false;
    }
    // The returned flag needs no test: `map` is not null, and `ReadLevel` has put the same data
    // through the same grid check.
    LoadLevelMapData(data, map);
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
    // Checked here as well because callers can pass data that did not come through `ReadLevel`.
    // Nothing on the map has changed yet when this refuses.
    if (!map || FindGridFault(data.scale, data.width, data.height, data.levelNodes, "levelNodes")) {
        SaveLog.Error(Tint::Plain, "Cannot load data: {}.", map ? "invalid data structure" : "map is null");
        return false;
    }
    map->SetGridDimensions(data.scale, data.width, data.height);
    // `ToNodes` numbers the cells by their position in the list, so the `gridBufferIndex` values
    // in the data have no effect.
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
    // The return value would mislead, being false also when the folder already exists. The error
    // code is set only on failure, so an existing folder counts as success.
    std::filesystem::create_directories(SaveDirectory(), error);
    return !error;
}

} // namespace game::SaveManager
