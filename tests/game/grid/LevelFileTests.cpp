/*
 * Checks how a level's grid is written to a file and read back: the exact text of a save, what a
 * load fills in, which files, names and sizes are refused, and how each refusal is reported. The
 * tests of the format edit one small known text, load it into a running level through its user
 * folder, then save that level and compare texts, so a saved text stands for the state of the map.
 * Logged errors are taken from the level as each case ends, because the expected list has to match
 * them exactly.
 */
#include <filesystem>

#include "engine/core/Data.h"
#include "engine/graphics/DebugDraw.h"
#include "game/TestLevel.h"
#include "game/entities/GridDoor.h"
#include "game/grid/LevelManager.h"
#include "game/grid/SaveManager.h"
#include "game/vision/GridLightSource.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Spelled just as a save writes it, without spaces and with the members in this order, because it
// is compared as text. The rows ".#" build the same two cells.
const std::string TwoCells = R"({"scale":1,"width":2,"height":1,"levelNodes":[)"
                             R"({"x":0,"y":0,"gridBufferIndex":0,"type":0,"bitmask":0},)"
                             R"({"x":1,"y":0,"gridBufferIndex":1,"type":1,"bitmask":1}]})";

// Edits a copy. If the old text does not occur, rfind gives npos and replace throws
// std::out_of_range, so a mistyped edit cannot pass for the unchanged text.
std::string TwoCellsWith(std::string_view old, std::string_view replacement) {
    return std::string{TwoCells}.replace(TwoCells.rfind(old), old.size(), replacement);
}

bool Load(const TestLevel& level, const std::string& text) {
    level.UserFolder().Write("LevelData/Level.json", text);
    return LevelManager::LoadLevel("Level");
}

// Saves under a second name, so that the "Level" file written by Load is left as it was.
std::string SavedText() {
    EXPECT_TRUE(LevelManager::SaveCurrentLevel("Saved"));
    return TextOfFile(SaveManager::GetFilePath("Saved"));
}

TEST(LevelFile, HoldsTheGridMemberForMember) {
    const TestLevel level{".#"};
    EXPECT_EQ(SavedText(), TwoCells);
}

TEST(LevelFile, ReplacesTheGridAndFillsInWhatItLeavesOut) {
    const TestLevel level{"...", "..."};
    // Type 2 and bitmask 254 have to come back as they were: a load keeps a stored bitmask and
    // does not put one of its own in its place.
    const std::string odd = TwoCellsWith(R"("type":1,"bitmask":1)", R"("type":2,"bitmask":254)");
    // The cases share one level, so each load has to replace what the one before it left. Members
    // may come in another order, and unknown ones are passed over. A bitmask left out is saved as
    // 0 for the type 0 cell and as 1 for the type 1 cell, and a stored gridBufferIndex of 0 or
    // -65537 gives way to the cell's position, 1.
    for (const auto& [text, expected] : {
             // Naming the pair here gives the list its element type, which cannot be deduced from
             // the bare braces that follow.
             std::pair{odd, odd},
             {TwoCellsWith(R"("scale":1)", R"("scale":0.7)"), TwoCellsWith(R"("scale":1)", R"("scale":0.7)")},
             {TwoCellsWith(R"("scale":1)", R"("scale":16384)"), TwoCellsWith(R"("scale":1)", R"("scale":16384)")},
             {R"({"levelNodes":[{},{"x":1,"type":1,"gridBufferIndex":1}],"height":1,"width":2,"scale":1,"by":"me"})",
              TwoCells},
             // Each cell takes its place in the list as its index.
             {R"({"scale":1,"width":2,"height":1,"levelNodes":[{},{"x":1,"type":1,"bitmask":1}]})", TwoCells},
             {TwoCellsWith(R"("gridBufferIndex":1)", R"("gridBufferIndex":0)"), TwoCells},
             {TwoCellsWith(R"("gridBufferIndex":1)", R"("gridBufferIndex":-65537)"), TwoCells},
         }) {
        EXPECT_TRUE(Load(level, text));
        EXPECT_EQ(SavedText(), expected);
    }
}

TEST(LevelFile, OneOfAnotherSizeCanBeLoadedIntoARunningLevel) {
    // The level starts with 9 columns and 5 rows. The first size is smaller both ways, the next is
    // narrower, the third is shorter and the last is larger both ways, so things placed on the old
    // grid can end up outside the new one.
    for (const Cell size : {Cell{1, 1}, Cell{3, 40}, Cell{40, 2}, Cell{30, 30}}) {
        TestLevel level{{"#########", //
                         "#>..E..d#", //
                         "#L.T.cDg#", //
                         "#b.@..sv#", //
                         "#########"},
                        {.objects = R"({"Camera": {}, "rotation": [45, -45, 0]},
                            {"RoomManager": {"levelMap": "Grid", "roomDataList": [{"name": "Nest", "within": [1, 1, 7, 3]}]}})"}};
        // Building this level logs one error, which is taken here before the map is replaced.
        EXPECT_THAT(level.TakeErrors(), ElementsAre(HasSubstr("Vent needs a VentManager")));
        level.Walk("R");
        // The cells carry no index: each takes its place in the list.
        LevelMapData data{1.0f, size.x, size.y, {}};
        for (int index = 0; index < size.x * size.y; ++index) {
            // Row by row, as a load demands: at width 3, index 7 is the cell (1, 2).
            data.levelNodes.push_back({index % size.x, index / size.x});
        }
        ASSERT_TRUE(SaveManager::LoadLevelMapData(data, &level.Map()));
        EXPECT_EQ(level.Map().Nodes().back().gridBufferIndex, size.x * size.y - 1);

        level.First<GridLightSource>().Toggle();
        level.First<GridDoor>().Toggle();
        level.Walk("LLU.RRRD");
        // The switch belongs to no level, so it has to be turned off again by hand or it would
        // stay on for later tests.
        engine::DebugDraw::SetOn(true);
        level.Draw();
        engine::DebugDraw::SetOn(false);
        EXPECT_EQ(level.Map().Dimensions(), size);
    }
}

TEST(LevelFile, ABadOneIsRefusedAndLeavesTheMapAlone) {
    TestLevel level{"#.#"};
    const std::string before = SavedText();
    // The limit follows from the longer side: 32768 units over 2 cells allow a scale of 16384.
    const std::string scaleFault =
        ":1: /scale: expected a number above 0 and at most 16384, so that the longer side of "
        "2 cells spans at most 32768 units, found ";
    const std::string outOfPlace = "expected the cell (1, 0), as the cells come row by row, each once, found ";
    // What parses is told as invalid data, what does not as a failed load.
    const std::tuple<std::string, bool, std::string> cases[]{
        {"{}", true, R"(:1: /: expected a member "scale")"},
        {TwoCellsWith(R"("width":2)", R"("width":3)"), true,
         ":1: /levelNodes: expected a list of 3 x 1 cells, found a list of 2"},
        {TwoCellsWith(R"("width":2,"height":1)", R"("width":-2,"height":-1)"), true,
         ":1: /width: expected a whole number above 0, found -2"},
        {TwoCellsWith(R"("width":2,"height":1)", R"("width":1431655766,"height":3)"), true,
         ":1: /width: expected a number from -1000000 to 1000000, found 1431655766"},
        {TwoCellsWith(R"("width":2)", R"("width":1025)"), true, ":1: /width: expected at most 1024 cells, found 1025"},
        {TwoCellsWith(R"("scale":1)", R"("scale":0)"), true, scaleFault + "0"},
        {TwoCellsWith(R"("scale":1)", R"("scale":-1)"), true, scaleFault + "-1"},
        {TwoCellsWith(R"("scale":1)", R"("scale":16384.01)"), true, scaleFault + "16384.01"},
        {TwoCellsWith(R"("scale":1)", R"("scale":3.4e38)"), true, scaleFault + "3.4e+38"},
        {TwoCellsWith(R"("scale":1)", R"("scale":1e39)"), true, scaleFault + "1e+39"},
        {TwoCellsWith(R"("scale":1)", R"("scale":1e-50)"), true, scaleFault + "1e-50"},
        {TwoCellsWith(R"("x":1)", R"("x":2)"), true, ":1: /levelNodes/1/x: expected a column from 0 to 1, found 2"},
        {TwoCellsWith(R"("x":1)", R"("x":1.5)"), true, ":1: /levelNodes/1/x: expected a whole number, found 1.5"},
        // Each cell comes once, in its place.
        {TwoCellsWith(R"("x":1,"y":0,"gridBufferIndex":1)", R"("x":0,"y":0,"gridBufferIndex":0)"), true,
         ":1: /levelNodes/1: " + outOfPlace + "(0, 0)"},
        {R"({"scale":1,"width":2,"height":1,"levelNodes":[{},{}]})", true,
         ":1: /levelNodes/1: " + outOfPlace + "(0, 0)"},
        {R"({"scale":1,"width":2,"height":1,"levelNodes":[{"x":1,"gridBufferIndex":1},{}]})", true,
         ":1: /levelNodes/0: expected the cell (0, 0), as the cells come row by row, each once, found (1, 0)"},
        {TwoCellsWith(R"("type":1)", R"("type":3)"), true,
         ":1: /levelNodes/1/type: expected a whole number from 0 to 2, found 3"},
        {TwoCellsWith(R"("type":1)", R"("type":257)"), true, "/levelNodes/1/type: expected a whole number from 0 to 2"},
        {TwoCellsWith(R"("bitmask":1)", R"("bitmask":-1)"), true,
         "/levelNodes/1/bitmask: expected a whole number from 0 to 255"},
        {TwoCellsWith(R"("type":1)", R"("type":"Wall")"), true,
         R"(/levelNodes/1/type: expected a whole number, found "Wall")"},
        {R"({"scale":1,"width":1,"height":1,"levelNodes":[7]})", true,
         "/levelNodes/0: expected a record in braces, found 7"},
        {TwoCells.substr(0, 80), false, ":1: "},
        {std::string(100'000, '['), false, "levels of nesting"},
        {TwoCells + std::string{}.append(40'000'000, ' '), false, "expected at most"},
    };
    // Several values would pass if they were narrowed first. 1431655766 x 3 is 4294967298, which
    // wraps to 2 in 32 bits, just the length of the list, as is -2 x -1. In a byte, type 257 would
    // become 1 and bitmask -1 would become 255. As a float, 1e-50 would become 0, yet the message
    // still has to quote it as written.
    for (const auto& [text, parses, message] : cases) {
        // Cut short because the longest text runs to 40 million characters.
        SCOPED_TRACE(text.substr(0, 200));
        EXPECT_FALSE(Load(level, text));
        // The file is named by its path, and each fault by its place and what was expected there.
        const std::string place =
            (parses ? "[SaveManager] Invalid data in file: " : "[SaveManager] Failed to load level 'Level': ") +
            SaveManager::GetFilePath("Level");
        EXPECT_THAT(level.TakeErrors(), ElementsAre(testing::AllOf(testing::StartsWith(place), HasSubstr(message))));
    }
    EXPECT_FALSE(LevelManager::LoadLevel("Missing"));
    EXPECT_EQ(level.Logged("Save file not found"), 1);
    // Compared once, after all the refusals, so a change left behind by one of them shows up here.
    EXPECT_EQ(SavedText(), before);
}

TEST(LevelFile, WhatASaveWritesLoadsBackAndWhatWouldNotIsRefused) {
    TestLevel level{".#"};
    LevelMap& map = level.Map();
    // Near a million values, and past them: the widest grid with as many rows as each file can hold; then one side
    // too long, and one too wide at its scale.
    const std::tuple<Cell, float, bool, const char*> cases[] = {
        {{LevelMap::MaxSide, 300}, 1.0f, true, nullptr},
        {{LevelMap::MaxSide, 400}, 1.0f, false, "values"},
        {{LevelMap::MaxSide + 1, 1},
         1.0f,
         false,
         "LevelData/Level.json:1: /width: expected at most 1024 cells, found 1025"},
        {{4, 2}, 8192.0f, true, nullptr},
        {{LevelMap::MaxSide, 1},
         32.5f,
         false,
         "LevelData/Level.json:1: /scale: expected a number above 0 and at most 32, so that the longer side of 1024 "
         "cells spans at most 32768 units, found 32.5"},
    };
    for (const auto& [size, scale, saves, fault] : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", size, scale));
        // The limits are met from both sides: 4 cells at 8192 span exactly 32768 units and are
        // saved, while 1024 cells at 32.5 span 33280 and are refused.
        map.SetGridDimensions(scale, size.x, size.y);
        map.GenerateGrid();
        EXPECT_EQ(LevelManager::SaveCurrentLevel("Level"), saves);
        // Shrinks the map first, so that the node count tells a load that worked from one that
        // left the map alone.
        map.GenerateGrid(1, 1);
        EXPECT_EQ(LevelManager::LoadLevel("Level"), saves);
        EXPECT_EQ(map.Nodes().size(), saves ? size.x * size.y : 1);
        if (!saves) {
            // Exactly one error, from the save. A refused save leaves no file, and loading a
            // missing file adds no error to this list.
            EXPECT_THAT(level.TakeErrors(), ElementsAre(testing::AllOf(
                                                testing::StartsWith("[SaveManager] Failed to save level 'Level': the "
                                                                    "file would not load back: "),
                                                HasSubstr(fault))));
        }
        // Without this, the load after a refused save would find the file of an earlier case and
        // succeed. Removing a file that does not exist is no error.
        std::filesystem::remove(SaveManager::GetFilePath("Level"));
    }
}

TEST(LevelFile, NoNameLeadsOutOfItsFolder) {
    using namespace std::string_literals;
    TestLevel level{".#"};
    // The s suffix keeps the length of each literal, so the last name holds its null character and
    // does not end at "a".
    for (const std::string& name : {""s, " \t"s, "."s, ".."s, "../Up"s, "/tmp/Root"s, "a\\b"s, "a\0b"s}) {
        // The load runs only if the save returned false, so both errors below appear just when
        // both calls refuse the name.
        EXPECT_FALSE(LevelManager::SaveCurrentLevel(name) || LevelManager::LoadLevel(name));
        EXPECT_THAT(level.TakeErrors(), ElementsAre("[SaveManager] Invalid parameters for SaveToFile.",
                                                    "[SaveManager] Invalid parameters for LoadFromFile."));
    }
    // Not even the level folder may have been created.
    EXPECT_TRUE(std::filesystem::is_empty(level.UserFolder().Path()));
}

TEST(LevelFile, AFailedSaveSaysWhy) {
    TestLevel level{".#"};
    // A plain file takes the folder's name, so the save has nowhere to put its own file.
    level.UserFolder().Write("LevelData", "not a folder");
    EXPECT_FALSE(LevelManager::SaveCurrentLevel("Hangar"));
    EXPECT_THAT(level.TakeErrors(), ElementsAre(HasSubstr("Failed to save level 'Hangar': ")));
}

} // namespace
} // namespace game
