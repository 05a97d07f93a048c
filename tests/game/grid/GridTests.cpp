/*
 * Checks the grid and what is built on it: conversion between world points and cells, refusal of
 * faulty scenes and map data at load, pathfinding, rooms, areas and the exit tile. Many tests are
 * tables of JSON with the message expected for each entry, where null or an empty text means that
 * the scene must load. Two outcomes are kept apart: a DataError stops the load, while some faulty
 * map data is merely logged and replaced by a default grid. The last row of a drawn plan is row 0
 * of the grid.
 */
#include <fmt/ranges.h>

#include "engine/scene/SceneDirector.h"
#include "game/TestLevel.h"
#include "game/crew/GridEnemy.h"
#include "game/grid/EventChannel.h"
#include "game/grid/LevelManager.h"
#include "game/grid/PlainListSearch.h"
#include "game/grid/RoomManager.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A load that is refused with a message that begins as given.
auto RefusedWith(const char* message) {
    // Comparing the beginning alone leaves room for further detail at the end of a message.
    return testing::ThrowsMessage<engine::DataError>(testing::StartsWith(message));
}

/// Loads the objects on a level of 3 x 2 cells, which is refused with a message that begins as given, or loads.
void ExpectRefusedOrLoaded(const std::string& objects, const char* message) {
    const auto load = [&] { const TestLevel level({"...", "#.#"}, {.objects = objects}); };
    if (message) {
        EXPECT_THAT(load, RefusedWith(message)) << objects;
    } else {
        EXPECT_NO_THROW(load()) << objects;
    }
}

TEST(Node, TheLightCountIsClampedAndLeavesTheOtherFlagsAlone) {
    Node node;
    // The three zero bits in the middle hold the count. Storing 9 fills them with the highest
    // value, 7, and storing -1 empties them again, which must give back the very mask set here.
    node.SetBitmask(0b1110'0011);
    node.SetLitCount(9);
    EXPECT_EQ(node.LitCount(), 7);
    node.SetLitCount(-1);
    EXPECT_EQ(node.Bitmask(), 0b1110'0011);
}

TEST(LevelMap, APointBelongsToTheCellWhoseCentreIsAtOrBelowIt) {
    const TestWorld world{R"({"LevelMap": {}})"};
    const auto& map = world.First<LevelMap>();
    // Cell 3 has its centre at 3.5, so 3.5 belongs to it and 3.49 to cell 2. Height plays no part.
    EXPECT_EQ(map.WorldToGrid({3.5f, 9, 7.5f}), (Cell{3, 7}));
    EXPECT_EQ(map.WorldToGrid({3.49f, 0, 7.5f}), (Cell{2, 7}));
    // Points beyond the grid are clamped to its border. The value 1e30 does not fit into an
    // integer, so the clamping has to come before the conversion.
    EXPECT_EQ(map.WorldToGrid({-20, 0, 1e30f}), (Cell{0, 9}));
}

TEST(LevelMap, ACentreLeadsBackToItsCellAtEveryScaleAndOriginAndUnderANewParent) {
    // A centre lies exactly on the border between two cells, as a cell begins at its own centre.
    // The slightest rounding downwards would yield the cell before, so the scales and origins
    // include values that a float cannot hold exactly.
    for (const float scale : {0.1f, 0.7f, 1.0f, 3.3f}) {
        for (const float origin : {0.0f, -17.3f, 1000.1f}) {
            const TestWorld world{fmt::format(
                R"({{"position": [{1}, 0, {1}], "LevelMap": {{"gridWidth": 64, "gridHeight": 64, "gridScale": {0}}}}},
                   {{"name": "Holder", "position": [3.7, 0, 1.1], "rotation": [0, 90, 0]}}, {{"name": "Pin"}})",
                scale, origin)};
            const auto& map = world.First<LevelMap>();
            engine::SceneObject& pin = world.Named("Pin");
            for (int step = 0; step < 64; ++step) {
                // The diagonal visits each of the 64 columns and each of the 64 rows once.
                const Cell cell{step, 63 - step};
                pin.SetPosition(map.GridToWorld(cell));
                // Switching between the turned holder and no parent sends the position through
                // another transform each time, which adds rounding of its own, while the pin
                // should stay where it is.
                pin.SetParent(pin.Parent() ? nullptr : &world.Named("Holder"));
                ASSERT_EQ(map.WorldToGrid(pin.Position()), cell) << scale << " at " << origin;
            }
        }
    }
}

TEST(LevelMap, AnInvalidMapAssetGivesTheDefaultGridAndSaysWhy) {
    // Null means that the data is accepted. Two nodes are given each time, so a grid of 2 x 1 fits
    // and one of 3 x 1 lacks a cell. The largest scale depends on the longer side: 32768 / 2 =
    // 16384, so 40 passes and 16384.5 does not.
    const std::pair<const char*, const char*> cases[] = {
        {R"("width": 2, "height": 1)", nullptr},
        {R"("width": 3, "height": 1)", "The map data holds 2 cells, where 3 x 1 need 3"},
        {R"("width": 0, "height": 2)", "The map data has a width of 0 and a height of 2"},
        {R"("width": -2, "height": -1)", "The map data has a width of -2 and a height of -1"},
        {R"("width": 2, "height": 1, "scale": 0)", "The map data has a scale of 0"},
        {R"("width": 2, "height": 1, "scale": 40)", nullptr},
        {R"("width": 2, "height": 1, "scale": 16384.5)", "The map data has a scale of 16384.5: expected a number above "
                                                         "0 and at most 16384, so that the longer side of 2 "
                                                         "cells spans at most 32768 units"},
    };
    for (const auto& [size, fault] : cases) {
        TestWorld world{
            fmt::format(R"({{"LevelMap": {{"mapData": {{{}, "nodes": [{{}}, {{"x": 1, "type": "Wall"}}]}}}}}})", size)};
        // The default grid is 10 cells wide and the given one 2. The wall at (1, 0) tells them
        // apart as well, since the default grid is floor throughout.
        EXPECT_EQ(world.First<LevelMap>().GridWidth(), fault ? 10 : 2) << size;
        EXPECT_EQ(world.First<LevelMap>().IsOccupied({1, 0}), !fault) << size;
        // An author hears it without asking for every line, at the place of the grid in the scene.
        const std::vector<std::string> errors = world.TakeErrors();
        if (fault) {
            EXPECT_THAT(errors, testing::ElementsAre(
                                    testing::AllOf(testing::StartsWith("Test.json:1: "), testing::HasSubstr(fault),
                                                   testing::HasSubstr("the grid is 10 x 10 cells of floor instead"))))
                << size;
        } else {
            EXPECT_THAT(errors, testing::IsEmpty()) << size;
        }
    }
    TestWorld world;
    // Data that comes from an asset of its own is reported under the path of that asset, here with
    // one node where four are needed.
    world.AddAsset("maps/Short.json", R"({"width": 2, "height": 2, "nodes": [{}]})");
    world.LoadObjects(R"({"LevelMap": {"mapData": "Short"}})");
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                        "The map data maps/Short.json holds 1 cell, where 2 x 2 need 4")));
}

TEST(LevelMap, AMapAssetWithACellOutsideItsGridOrOutOfPlaceIsRefusedAtThatCell) {
    // The nodes are inserted as an argument, so their braces are copied as they are; only those in
    // the format itself are doubled.
    const auto mapOf = [](int width, int height, std::string_view nodes) {
        return fmt::format(R"({{"LevelMap": {{"mapData": {{"width": {}, "height": {}, "nodes": [{}]}}}}}})", width,
                           height, nodes);
    };
    const auto blanks = [](int count) {
        // Gives as many empty nodes as the grid has cells, so that the count is right and the
        // length of the side is the one thing left to object to.
        return fmt::format("{}", fmt::join(std::vector<std::string>(count, "{}"), ","));
    };
    // In these cases the number of nodes matches the size, which is what makes the single cells
    // matter. A node without coordinates means (0, 0): in the third case the second node therefore
    // repeats the first, where (1, 0) is due.
    const std::pair<std::string, const char*> cases[] = {
        {mapOf(2, 1, R"({"x": 100000, "y": -7}, {"x": 1})"),
         "/mapData/nodes/0/x: expected a column from 0 to 1, found 100000"},
        {mapOf(2, 1, R"({}, {"x": 1, "y": 1})"), "/mapData/nodes/1/y: expected a row from 0 to 0, found 1"},
        {mapOf(2, 1, "{}, {}"), "/mapData/nodes/1: expected the cell (1, 0), as the cells come row by row, each once"},
        {mapOf(2, 1, R"({}, {"x": -1})"), "/mapData/nodes/1/x: expected a column from 0 to 1, found -1"},
        {mapOf(LevelMap::MaxSide + 1, 1, blanks(LevelMap::MaxSide + 1)),
         "/mapData/width: expected at most 1024 cells, found 1025"},
        {mapOf(1, LevelMap::MaxSide + 1, blanks(LevelMap::MaxSide + 1)),
         "/mapData/height: expected at most 1024 cells, found 1025"},
    };
    for (const auto& [objects, message] : cases) {
        TestWorld world;
        // Named again, as clang 14 cannot capture a structured binding.
        const auto load = [&world, &objects = objects] { world.LoadObjects(objects); };
        EXPECT_THAT(load, testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(message)));
    }

    // The map does not use what it would not take, and falls back on a grid of its own size.
    TestWorld world{mapOf(3, 1, R"({"x": 100000, "y": -7}, {"x": 1})")};
    EXPECT_EQ(world.First<LevelMap>().Dimensions(), (Cell{10, 10}));
    EXPECT_THAT(world.TakeErrors(), testing::ElementsAre(testing::HasSubstr("holds 2 cells, where 3 x 1 need 3")));
}

TEST(LevelMap, ThePlayerAndTheCrewAreRefusedAtLoadUnlessEachHasAFloorCellOfItsOwn) {
    // Null marks a scene that must load. The children placed below a barrel, a bucket, a crate or
    // a crew member would stand on free floor: an offset of [1, 0, 0] from (1, 1) leads to (2, 1).
    // It is therefore the parent that gets them refused. A lamp or a terminal as the parent is
    // accepted.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"template": "Player", "cell": [0, 0]})", R"(Test.json:4: "Player" stands on a wall at (0, 0))"},
        {R"({"template": "Player", "cell": [5, 1]})",
         R"(Test.json:4: "Player" stands at (5, 1), outside the grid of 3 x 2 cells)"},
        {R"({"template": "Player", "cell": [1, -1]})",
         R"(Test.json:4: "Player" stands at (1, -1), outside the grid of 3 x 2 cells)"},
        {R"({"template": "Player", "cell": [1, 0]}, {"template": "Crew", "cell": [2, 0]})",
         R"(Test.json:4: "Crew" stands on a wall at (2, 0))"},
        {R"({"template": "Player", "cell": [1, 1]}, {"template": "Crew", "cell": [1, 1]})",
         R"(Test.json:4: "Crew" stands at (1, 1), where "Player" stands too)"},
        {R"({"template": "Crew", "cell": [1, 0]}, {"template": "Crew", "name": "Cook", "cell": [1, 0]})",
         R"(Test.json:4: "Cook" stands at (1, 0), where "Crew" stands too)"},
        // Switches, lamps and doors may stand in a wall, and anything may share a cell with a character.
        {R"({"template": "Player", "cell": [1, 1]}, {"template": "Lamp", "cell": [0, 0]},
            {"template": "DoorSwitch", "cell": [0, 0]}, {"template": "Door", "cell": [2, 0]}, "Crate")",
         nullptr},
        // What leaves its cell would carry along a character below it, and leave the character's cell marked.
        {R"({"template": "Barrel", "cell": [1, 1], "children": [{"template": "Crew", "position": [1, 0, 0]}]})",
         R"(Test.json:4: "Crew" is placed below "Barrel", which would carry it off its cell)"},
        {R"({"template": "Bucket", "cell": [1, 1], "children": [{"template": "Crew", "position": [1, 0, 0]}]})",
         R"(Test.json:4: "Crew" is placed below "Bucket", which would carry it off its cell)"},
        {R"({"template": "Crate", "cell": [1, 0], "children": [{"name": "Load",
            "children": [{"template": "Player", "position": [0, 0, 1]}]}]})",
         R"(Test.json:5: "Player" is placed below "Crate", which would carry it off its cell)"},
        {R"({"template": "Crew", "cell": [1, 1], "children": [{"template": "Player", "position": [-1, 0, 0]}]})",
         R"(Test.json:4: "Player" is placed below "Crew", which would carry it off its cell)"},
        {R"({"template": "Lamp", "cell": [0, 0], "children": [{"template": "Player", "position": [1, 0, 1]}]},
            {"template": "Terminal", "cell": [2, 0], "children": [{"template": "Crew", "position": [0, 0, 1]}]})",
         nullptr},
    };
    for (const auto& [objects, message] : cases) {
        ExpectRefusedOrLoaded(objects, message);
    }

    // Without a floor plan, the grid's size comes from the map's own settings.
    TestWorld world;
    EXPECT_THAT(
        [&] {
            // Four columns are numbered 0 to 3, so column 4 is the first one outside.
            world.LoadObjects(R"({"LevelMap": {"gridWidth": 4, "gridHeight": 2}}, "Managers",
                                           {"template": "Player", "cell": [4, 0]})");
        },
        RefusedWith(R"(Test.json:2: "Player" stands at (4, 0), outside the grid of 4 x 2 cells)"));
}

TEST(LevelMap, WhatTakesACellIsRefusedAtLoadOutsideTheGridAndAStopOfTheCrewOffTheFloor) {
    // The crew member names "Round" as the parent of its stops, which ties the waypoints below to
    // it. The comma at the end lets each case append its own objects.
    constexpr const char* Patrol =
        R"({"template": "Crew", "cell": [1, 1], "GridEnemy": {"myDestinationsParentObject": "Round"}}, )";
    const std::pair<std::string, const char*> cases[] = {
        {fmt::format(R"({}{{"name": "Round", "children": [{{"template": "Waypoint", "cell": [0, 1]}},
                                                         {{"template": "Waypoint", "cell": [2, 0]}}]}})",
                     Patrol),
         R"(Test.json:5: "Waypoint" stands on a wall at (2, 0))"},
        {fmt::format(R"({}{{"name": "Round", "children": [{{"template": "Waypoint", "position": [1.5, 0, 7]}}]}})",
                     Patrol),
         R"(Test.json:4: "Waypoint" stands at (1, 7), outside the grid of 3 x 2 cells)"},
        {R"({"template": "Crew", "cell": [1, 1]}, {"template": "Destination", "cell": [0, 0]})",
         R"(Test.json:4: "Destination" stands on a wall at (0, 0))"},
        {R"({"template": "Lamp", "cell": [-1, 1]})",
         R"(Test.json:4: "Lamp" stands at (-1, 1), outside the grid of 3 x 2 cells)"},
        {R"({"template": "Crate", "cell": [3, 0]})",
         R"(Test.json:4: "Crate" stands at (3, 0), outside the grid of 3 x 2 cells)"},
        // What takes no cell may stand anywhere, and a stop on any cell of floor. What begins inactive takes part only
        // once it is activated.
        {fmt::format(R"({}{{"name": "Round", "children": [{{"template": "Waypoint", "cell": [2, 1]}},
                                                         {{"template": "Waypoint", "cell": [0, 0], "active": false}}]}},
                        {{"template": "Destination", "cell": [1, 0]}}, {{"template": "Weapon", "cell": [5, 5]}},
                        {{"template": "Trap", "cell": [-3, 0]}}, {{"name": "Spares", "active": false, "children": [
                            {{"template": "Destination", "cell": [2, 0]}}, {{"template": "Crate", "cell": [7, 0]}}]}})",
                     Patrol),
         nullptr},
    };
    for (const auto& [objects, message] : cases) {
        ExpectRefusedOrLoaded(objects, message);
    }

    // The checks wait for the whole scene, so a grid that comes last sees all that comes before it.
    TestWorld world;
    EXPECT_THAT(
        [&] {
            // The grid stands last in the list, after the crew member and its round, and the fault
            // is still reported at the waypoint's own line.
            world.LoadScene(R"({"plan": ["...", "#.#"], "objects": [
                {"template": "Crew", "cell": [1, 1], "GridEnemy": {"myDestinationsParentObject": "Round"}},
                {"name": "Round", "children": [{"template": "Waypoint", "cell": [2, 0]}]}, "Managers", "Grid"]})");
        },
        RefusedWith(R"(Test.json:3: "Waypoint" stands on a wall at (2, 0))"));
}

TEST(LevelMap, ValuesThatCanMeanNothingAreRefusedAtLoad) {
    // The path in a message leads to the very field at fault. The limits themselves are allowed: a
    // radius of 1024 loads and 1025 does not. The null at the end marks the scene that must load,
    // with lengths below zero among its values.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"template": "Laser", "cell": [1, 1], "LaserTrap": {"trapDirection": [0, 0]}})",
         "Test.json:4: /objects/3/children/0/LaserTrap/trapDirection: expected one step along an axis: [1, 0], [-1, "
         "0], [0, 1] or [0, -1], found [0, 0]"},
        {R"({"template": "GasPipe", "cell": [1, 1], "GasPipeTrap": {"trapDirection": [5, -7]}})",
         "Test.json:4: /objects/3/children/0/GasPipeTrap/trapDirection: expected one step along an axis: [1, 0], [-1, "
         "0], [0, 1] or [0, -1], found [5, "
         "-7]"},
        // Lengths that would take memory and time without bound.
        {R"({"template": "Crew", "cell": [1, 1], "GridEnemy": {"totalVisionDistance": 1025}})",
         "Test.json:4: /objects/3/children/0/GridEnemy/totalVisionDistance: expected a number of at most 1024, found "
         "1025"},
        {R"({"template": "Lamp", "cell": [1, 1], "GridLightSource": {"lightRadius": 1025}})",
         "Test.json:4: /objects/3/children/0/GridLightSource/lightRadius: expected a number of at most 1024, found "
         "1025"},
        // A length of 0 or less means a band or a disc of none but the own cell.
        {R"({"template": "Trap", "cell": [1, 1], "GridTrap": {"trapDirection": [0, -1]}},
            {"template": "Crew", "cell": [1, 0], "GridEnemy": {"totalVisionDistance": -1, "darkVisionDistance": -9}},
            {"template": "Lamp", "cell": [0, 1], "GridLightSource": {"lightRadius": -2}},
            {"template": "Lamp", "cell": [2, 1], "GridLightSource": {"lightRadius": 1024}})",
         nullptr},
    };
    for (const auto& [objects, message] : cases) {
        ExpectRefusedOrLoaded(objects, message);
    }
}

TEST(LevelMap, AScaleIsRefusedAtLoadOnlyWhenTheLongerSideWouldSpanMoreThan32768Units) {
    // This plan is 4 columns wide and 2 rows high, while the grid below is 2 wide and 4 high. The
    // longer side is thus the width in one and the height in the other, and both must lead to the
    // same limit.
    const auto drawn = [](std::string_view cellSize) {
        return fmt::format(
            R"({{"cellSize": {}, "plan": ["#..#", "#@.#"], "objects": ["Grid", "Managers", "TestLegend"]}})", cellSize);
    };
    const auto unDrawn = [](std::string_view gridScale) {
        return fmt::format(
            R"({{"objects": [{{"LevelMap": {{"gridWidth": 2, "gridHeight": 4, "gridScale": {}}}}}, "Managers"]}})",
            gridScale);
    };
    // The limit for 4 cells is 32768 / 4 = 8192. A scale of 8192.5 would span 32770 units.
    const std::string beyond = "expected a number above 0 and at most 8192, so that the longer side of 4 cells spans "
                               "at most 32768 units, found "
                               "8192.5";
    // An empty fault means that the scene loads with the given scale. Where a fault is given, the
    // scale is not looked at.
    const std::tuple<std::string, float, std::string> cases[] = {
        {drawn("33"), 33.0f, ""},
        {drawn("8192"), 8192.0f, ""},
        {drawn("8192.5"), 0.0f, "Test.json:1: /cellSize: " + beyond},
        {unDrawn("40"), 40.0f, ""},
        {unDrawn("8192"), 8192.0f, ""},
        {unDrawn("8192.5"), 0.0f, "Test.json:1: /objects/0/LevelMap/gridScale: " + beyond},
    };
    for (const auto& [scene, scale, fault] : cases) {
        SCOPED_TRACE(scene);
        TestWorld world;
        const auto load = [&world, &scene = scene] { world.LoadScene(scene); };
        if (fault.empty()) {
            load();
            EXPECT_EQ(world.First<LevelMap>().GridScale(), scale);
            EXPECT_EQ(std::max(world.First<LevelMap>().GridWidth(), world.First<LevelMap>().GridHeight()), 4);
            // What the game holds, it saves, and what it saves loads back.
            EXPECT_TRUE(LevelManager::SaveCurrentLevel("Level"));
            // The map is looked up again after this instead of being kept in a reference, as
            // loading a level may replace the objects.
            EXPECT_TRUE(LevelManager::LoadLevel("Level"));
            EXPECT_EQ(world.First<LevelMap>().GridScale(), scale);
        } else {
            // The whole message is compared here, so the place, the limit and the value found must
            // all be right.
            EXPECT_THAT(load, testing::ThrowsMessage<engine::DataError>(testing::StrEq(fault)));
        }
    }
}

TEST(LevelMap, ACharacterPlaysOnTheCellWhereItIsDrawnHoweverTheScenePlacesIt) {
    struct Case {
        const char* objects;
        Cell player;
        // Left empty where the scene has no crew member to check.
        std::optional<Cell> crew;
        /// One step, and where the player then stands.
        const char* step;
        Cell after;
    };
    // A cell and a position add up: cell (1, 1) with an offset of 2 along X gives (3, 1). Below a
    // parent the offsets add up too: 1 + 0.5 and 1 + 1.5 are the centre of (1, 2). The point (3.3,
    // 2.9) is short of the centres at 3.5 and 3.5 and so belongs to (2, 2). In the last two cases
    // the step to the right is blocked by the crew member, so the player stays at (1, 1).
    const Case cases[] = {
        {R"({"template": "Player", "position": [2.5, 0, 1.5]})", {2, 1}, {}, "U", {2, 2}},
        {R"({"template": "Player", "cell": [1, 1], "position": [2, 0.2, 0]})", {3, 1}, {}, "L", {2, 1}},
        {R"({"name": "Post", "position": [1, 0, 1], "children": [{"template": "Player", "position": [0.5, 0, 1.5]}]})",
         {1, 2},
         {},
         "D",
         {1, 1}},
        // Off a cell's centre, it stands on the cell that it belongs to.
        {R"({"template": "Player", "position": [3.3, 0, 2.9]})", {2, 2}, {}, "R", {3, 2}},
        // Nobody walks into a crew member where it is drawn.
        {R"({"template": "Player", "cell": [1, 1]}, {"template": "Crew", "position": [2.5, 0, 1.5]})",
         {1, 1},
         Cell{2, 1},
         "R",
         {1, 1}},
        {R"({"template": "Player", "cell": [1, 1]},
            {"name": "Post", "position": [2, 0, 1], "children": [{"template": "Crew", "position": [0.5, 0, 0.5]}]})",
         {1, 1},
         Cell{2, 1},
         "R",
         {1, 1}},
    };
    for (const auto& [objects, player, crew, step, after] : cases) {
        TestLevel level({"#####", "#...#", "#...#", "#####"}, {.objects = objects});
        const auto expectOn = [&, &objects = objects](const GridEntityBase& character, Cell cell) {
            EXPECT_EQ(character.LocalCoord(), cell) << objects;
            EXPECT_TRUE(level.Map().IsOccupied(cell)) << objects;
            const glm::vec3 drawn = character.Object().Position();
            // The character must be drawn at the centre of its cell, even if the scene placed it
            // beside that. Its own height is passed in, so that the comparison is about X and Z.
            EXPECT_THAT(drawn, IsNear(level.Map().CentreAtHeight(cell, drawn.y))) << objects;
        };
        expectOn(level.Player(), player);
        if (crew) {
            expectOn(level.First<GridEnemy>(), *crew);
        }
        level.Walk(step);
        EXPECT_EQ(level.Player().LocalCoord(), after) << objects;
    }
}

TEST(LevelMap, NothingOutsideTheGridIsReadOrWritten) {
    const TestLevel level{"..", ".."};
    LevelMap& map = level.Map();
    // In a row by row list of 2 x 2 nodes, (2, 0) would be index 2, which is cell (0, 1), and (-1,
    // 1) would be index 1, which is cell (1, 0). A lookup that checked the index alone would mark
    // those cells.
    for (const Cell outside : {Cell{2, 0}, Cell{-1, 1}, Cell{0, 9000}}) {
        map.SetOccupied(outside, true);
        EXPECT_FALSE(map.GetNode(outside).Occupied());
        EXPECT_FALSE(map.ValidMove(outside));
    }
    // Looks at the stored nodes themselves, to see that no write has landed in a neighbouring
    // cell.
    EXPECT_TRUE(std::ranges::none_of(map.Nodes(), &Node::Occupied));
    // The dimensions now claim 50 x 50 cells, yet a lookup at (40, 40) must still give nothing, so
    // these numbers alone do not decide what can be read.
    map.SetGridDimensions(1.0f, 50, 50);
    EXPECT_FALSE(map.TryGetNode({40, 40}));
}

TEST(LevelMap, TheUpwardRayFindsWhatStandsOnACellByLayer) {
    const TestLevel level{"@D."};
    // The mask picks out the door, and its complement finds the player. On the player's cell the
    // mask itself yields null, although something stands there.
    const auto doors = engine::LayerMask::Named({"Environment"});
    EXPECT_EQ(level.Map().GetOccupyingObject({1, 0}, doors), &level.Named("Door"));
    EXPECT_EQ(level.Map().GetOccupyingObject({0, 0}, doors), nullptr);
    EXPECT_EQ(level.Map().GetOccupyingObject({0, 0}, ~doors), &level.Named("Player"));
}

TEST(Pathfinding, TiesGoUpwardFirstAndOnlyWallsAndAvoidedCellsBlock) {
    const TestLevel level{"...#.", ".D.#.", "...#."};
    const GridPathfindingService paths{&level.Map()};
    // The route leaves out the start and includes the goal. It goes up before it goes right, and
    // it crosses the closed door at (1, 1), because occupied cells do not block the search.
    EXPECT_THAT(*paths.FindPath(Cell{0, 0}, Cell{2, 2}), ElementsAre(Cell{0, 1}, Cell{1, 1}, Cell{1, 2}, Cell{2, 2}));
    // Start and goal being equal gives an empty route, which is a success, unlike the missing
    // routes below.
    EXPECT_TRUE(paths.FindPath(Cell{1, 0}, Cell{1, 0})->empty());
    // Column 3 is a wall from top to bottom, so (4, 0) cannot be reached, while (5, 0) is outside
    // the grid. Both give no route, but each logs a message of its own.
    EXPECT_FALSE(paths.FindPath(Cell{0, 0}, Cell{4, 0}));
    EXPECT_FALSE(paths.FindPath(Cell{0, 0}, Cell{5, 0}));
    EXPECT_EQ(level.Logged("No path found from (0, 0) to (4, 0)"), 1);
    EXPECT_EQ(level.Logged("Pathfinding failed: coordinates out of bounds"), 1);
    EXPECT_THROW(GridPathfindingService{nullptr}, std::invalid_argument);
}

TEST(Pathfinding, EveryRouteEqualsThatOfThePlainListSearch) {
    constexpr int Side = 18;
    const TestWorld world{R"({"LevelMap": {"gridWidth": 18, "gridHeight": 18}})"};
    auto& map = world.First<LevelMap>();
    const GridPathfindingService paths{&map};
    // A fixed seed makes each run search the same grids, so a failing round can be repeated by its
    // number.
    engine::Random random{7};
    const auto anyCell = [&] { return Cell{random.Below(Side), random.Below(Side)}; };

    int found = 0;
    for (int round = 0; round < 300; ++round) {
        for (Node& node : map.GetNodes()) {
            // The share of walls runs from 0 to 34 percent as the rounds go on, which gives both
            // open grids and grids that are cut apart.
            node.nodeType = random.Below(100) < round % 35 ? NodeType::Wall : NodeType::Floor;
        }
        std::set<Cell> avoid;
        // Between 0 and 19 cells are drawn to be avoided. The set drops duplicates, so there may
        // be fewer. Start and goal are drawn independently and may be walls or avoided cells
        // themselves.
        std::generate_n(std::inserter(avoid, avoid.end()), round % 20, anyCell);
        const Cell start = anyCell();
        const Cell goal = anyCell();
        const auto route = paths.FindPath(start, goal, avoid);
        // The two optional routes are compared as a whole: both searches must agree on whether
        // there is a route, and on each cell of it, including how ties are decided.
        ASSERT_EQ(route, PlainListSearch(map, start, goal, avoid)) << "round " << round;
        found += route ? 1 : 0;
    }
    // Makes sure that more than half of the 300 rounds compared real routes and not just two
    // failures.
    EXPECT_GT(found, 150);
}

TEST(Rooms, TheFirstRoomHoldingACellWinsAndEachChangeIsAnnouncedOnce) {
    // Cell 2 is in both rooms: "Hall" spans the cells 0 to 2, and "Nest" lists the indices 4, 3
    // and 2.
    TestLevel level{{"@....."}, {.objects = R"({"RoomManager": {"levelMap": "Grid", "roomDataList": [
        {"name": "Hall", "within": [0, 0, 2, 0]}, {"name": "Nest", "nodeIndices": [4, 3, 2]}]}})"}};
    std::vector<int> entered;
    level.First<EventChannel>().OnRoomEntered.Add(&level, [&](int room) { entered.push_back(room); });
    // The pause announces room 0. Cells 1 and 2 still belong to the hall, so nothing is said
    // there; cell 3 announces room 1, cell 4 nothing, and cell 5, which is in no room, announces
    // -1.
    level.Walk(".RRRRR");
    EXPECT_THAT(entered, ElementsAre(0, 1, -1));

    const auto& rooms = level.First<RoomManager>();
    EXPECT_EQ(rooms.RoomNameToId("Nest"), 1);
    // Names are compared with regard to case, and an unknown one gives -1.
    EXPECT_EQ(rooms.RoomNameToId("nest"), -1);
    EXPECT_EQ(rooms.NodeToRoomId(level.Map().GetNode(5, 0)), -1);
    EXPECT_EQ(level.Logged("Node at index 5 (coord: 5, 0) not found in any room!"), 1);
}

TEST(Areas, SmallWallsSinkWhileThePlayerIsInside) {
    // The area covers the cell marked "a", which is (1, 1), as the last line of the plan is row 0.
    // The wall to sink stands below it at (1, 0).
    TestLevel level{{"@a", ".#"},
                    {.objects = R"({"Area": {}, "fill": {"a": {}, "#": {"name": "Small", "WallHider": {}}}})"}};
    const engine::SceneObject& wall = level.Named("Small");
    level.Player().MoveInDirection(Direction::RIGHT);
    level.Wait(0.1f);
    // After 0.1 s the height has dropped by 0.2, and by 0.35 s it must rest at exactly 0.35
    // instead of passing it.
    EXPECT_THAT(wall.LocalScale(), IsNear({1, 0.8f, 1}));
    level.Wait(0.25f);
    EXPECT_EQ(wall.LocalScale().y, 0.35f);
    level.Walk("L");
    level.Wait(0.1f);
    EXPECT_EQ(wall.LocalScale().y, 1.0f);

    // The player gets into the area without a step here, and the wall must sink all the same.
    level.Player().MoveTo({1, 1});
    level.Wait(0.35f);
    EXPECT_EQ(wall.LocalScale().y, 0.35f) << "a jump or a vent has brought the player in";
}

TEST(ExitTile, LoadsItsSceneOnceThePlayerStandsOnIt) {
    TestLevel level{"@.X"};
    // The exit needs a scene to load, and an empty one is enough for its name to become the active
    // one.
    level.AddAsset("scenes/MainMenu.json", R"({"objects": []})");
    // The first step ends beside the exit and must not load anything; the second ends on it.
    level.Walk("R");
    EXPECT_EQ(engine::SceneDirector::Get().ActiveName(), "Test");
    level.Walk("R");
    EXPECT_EQ(engine::SceneDirector::Get().ActiveName(), "MainMenu");
}

} // namespace
} // namespace game
