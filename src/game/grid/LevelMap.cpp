/*
 * Keeps a rectangle of cells and converts between them and world positions on the x and z axes.
 * When a scene is read, the grid's own scale is checked and the cells are filled, so that later
 * checks of the scene's objects can ask about walls; OnCreate fills the cells again and passes the
 * size to the renderer. The conversions start from Origin, so they follow the object that carries
 * the map. Occupancy has two sources: flags in the cells, and physics rays that find the objects
 * themselves.
 */
#include "game/grid/LevelMap.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneContents.h"
#include "engine/scene/Schema.h"
#include "game/entities/MoveableGridEntityBase.h"
#include "game/grid/MapData.h"
#include "game/interaction/GridInteractable.h"

namespace game {
namespace {

constexpr engine::LogChannel MapLog{"LevelMap"};

// With an origin of 0 and a scale of 1, a position of 2.5 gives 2.5 - 0.5 = 2 and so cell 2, while
// 2.4 gives 1.9 and so cell 1. A position of 0.2 comes to -1 and is raised to 0.
int AxisToCell(double position, double origin, double scale, int size) {
    // A cell's centre lies exactly on the edge between two answers, and rounding may have put it just short of that.
    const double rounding = 8.0 * std::numeric_limits<float>::epsilon() * (std::abs(position) + std::abs(origin));
    const double cell = std::floor((position - origin + rounding) / scale - 0.5 + 1e-4);
    // The limits are applied before the cast, since a double too large for an int has no defined
    // conversion. The lower limit comes last, so a size of 0 still gives cell 0.
    return static_cast<int>(std::fmax(std::fmin(cell, size - 1), 0.0));
}

/// A character, who needs a cell of floor to itself.
bool NeedsFloorOfItsOwn(const engine::SceneObject& object) {
    return object.Get<MoveableGridEntityBase>() != nullptr;
}

/// Something that takes what is below it along when it leaves its cell: a character, or what can be taken or pushed.
bool LeavesItsCell(const engine::SceneObject& object) {
    const auto* interactable = object.Get<GridInteractable>();
    return NeedsFloorOfItsOwn(object) || (interactable && interactable->IsMovable());
}

/// Begins with the file and line that describe the object, when there are any.
[[noreturn]] void RefusePlacement(const engine::SceneObject& object, std::string_view problem) {
    const std::string fault = fmt::format("\"{}\" {}", object.Name(), problem);
    if (const std::shared_ptr<const engine::FileLine> origin = object.Origin()) {
        throw engine::DataError{*origin, fault};
    }
    throw engine::DataError{fault};
}

} // namespace

ENGINE_COMPONENT(LevelMap);

void LevelMap::Describe(engine::Schema<LevelMap>& schema) {
    // Other components measure the grid as they are created.
    schema.ExecutionOrder(-1000);
    schema.Setting("gridOffset", &LevelMap::gridOffset);
    schema.Setting("gridWidth", &LevelMap::gridWidth).Between(0, MaxSide);
    schema.Setting("gridHeight", &LevelMap::gridHeight).Between(0, MaxSide);
    schema.Setting("gridScale", &LevelMap::gridScale).Above(0.0f);
    schema.Setting("mapData", &LevelMap::mapData);
    // The cells are there for the checks of all other components, which wait for the whole scene.
    schema.AfterRead([](LevelMap& map, const engine::Data& data, engine::Reader& /*reader*/) {
        // Has to come before TakeCells, which may overwrite gridScale with the map asset's: the
        // scale set in the scene is checked even when an asset replaces it.
        map.RefuseOwnScale(data);
        map.TakeCells();
    });
    schema.AfterScene([](LevelMap& map, const engine::SceneContents& scene) { map.RefuseUnplayableStarts(scene); });
}

void LevelMap::RefuseOutsideTheGrid(const engine::SceneContents& scene, const engine::SceneObject& object) {
    if (const LevelMap* map = scene.First<LevelMap>(); map && engine::SceneContents::BeginsActive(object)) {
        map->CellInside(object);
    }
}

void LevelMap::RefuseOffTheFloor(const engine::SceneContents& scene, const engine::SceneObject& object) {
    if (const LevelMap* map = scene.First<LevelMap>(); map && engine::SceneContents::BeginsActive(object)) {
        map->FloorCellUnder(object);
    }
}

void LevelMap::OnCreate() {
    if (mapData && mapData->HasValidData()) {
        LoadMapData();
    } else {
        if (mapData) {
            // An author who gave a map has to hear, verbose or not, that it is not the one in play.
            MapLog.Error(engine::Tint::Plain, "The map data {}: the grid is {} x {} cells of floor instead",
                         mapData->Fault(), gridWidth, gridHeight);
        }
        GenerateGrid();
    }
    ApplyMaterialProperties();
}

void LevelMap::TakeCells() {
    if (mapData && mapData->HasValidData()) {
        SetGridDimensions(mapData->Scale(), mapData->Width(), mapData->Height());
        nodes = ToNodes(mapData->Nodes());
    } else {
        GenerateGrid();
    }
}

void LevelMap::RefuseUnplayableStarts(const engine::SceneContents& scene) const {
    // The objects of the scene stand where they will begin by now, though the scene has not yet begun.
    std::map<Cell, const engine::SceneObject*> standing;
    for (const engine::SceneObject* object : scene.Objects()) {
        if (!NeedsFloorOfItsOwn(*object)) {
            continue;
        }
        // Two objects clash when they snap to the same cell, even from different squares: at scale
        // 1 and origin 0, x = 2.6 and x = 3.2 both give column 2.
        const Cell cell = FloorCellUnder(*object);
        if (const auto [other, isFirst] = standing.try_emplace(cell, object); !isFirst) {
            RefusePlacement(*object, fmt::format("stands at {}, where \"{}\" stands too", cell, other->second->Name()));
        }
        // Goes up through all ancestors, since a parent that moves takes along objects at any
        // depth below it.
        for (const engine::SceneObject* above = object->Parent(); above; above = above->Parent()) {
            if (LeavesItsCell(*above)) {
                RefusePlacement(
                    *object, fmt::format("is placed below \"{}\", which would carry it off its cell", above->Name()));
            }
        }
    }
}

Cell LevelMap::CellInside(const engine::SceneObject& object) const {
    // Off the grid is outside its rectangle; on it, an object takes the cell that it snaps to.
    const glm::vec3 offset = (object.Position() - Origin()) / gridScale;
    const double x = std::floor(offset.x);
    const double y = std::floor(offset.z);
    if (x < 0 || x >= gridWidth || y < 0 || y >= gridHeight) {
        RefusePlacement(
            object, fmt::format("stands at ({}, {}), outside the grid of {} x {} cells", x, y, gridWidth, gridHeight));
    }
    return WorldToGrid(object.Position());
}

Cell LevelMap::FloorCellUnder(const engine::SceneObject& object) const {
    const Cell cell = CellInside(object);
    if (IsWall(cell)) {
        RefusePlacement(object, fmt::format("stands on a wall at {}", cell));
    }
    return cell;
}

glm::vec3 LevelMap::Origin() const {
    return Object().Position() - gridOffset;
}

Cell LevelMap::WorldToGrid(glm::vec3 position) const {
    const glm::vec3 origin = Origin();
    return {AxisToCell(position.x, origin.x, gridScale, gridWidth),
            AxisToCell(position.z, origin.z, gridScale, gridHeight)};
}

// The cell's y runs along the world's z. From an origin of 0 at scale 2, cell (3, 1) has its
// centre at x = 2 * 3 + 1 = 7 and z = 2 * 1 + 1 = 3, which WorldToGrid turns back into (3, 1).
// Nothing is clamped here.
glm::vec3 LevelMap::GridToWorld(Cell coord) const {
    return Origin() + gridScale * glm::vec3{coord.x, 0, coord.y} + glm::vec3{GridHalfScale(), 0.0f, GridHalfScale()};
}

glm::vec3 LevelMap::CentreAtHeight(Cell coord, float height) const {
    const glm::vec3 centre = GridToWorld(coord);
    return {centre.x, height, centre.z};
}

// Can move an object into the square next to its own: at scale 1 and origin 0, x = 2.2 gives
// column 1 and becomes 1.5. The occupied flags stay as they are.
Cell LevelMap::Snap(engine::SceneObject& object) const {
    const Cell cell = WorldToGrid(object.Position());
    object.SetPosition(CentreAtHeight(cell, object.Position().y));
    return cell;
}

// Undoes GetIndex: at a width of 10, index 23 is (3, 2). The test for a width of 0 prevents a
// division by zero.
Cell LevelMap::IndexToCoord(int index) const {
    return gridWidth > 0 ? Cell{index % gridWidth, index / gridWidth} : Cell{};
}

const std::vector<Node>& LevelMap::GetNeighbors(Cell coord) {
    neighborCache.clear();
    for (const Cell step : GridUtils::GridDirections) {
        if (const std::optional<Node> neighbor = TryGetNode(coord + step)) {
            neighborCache.push_back(*neighbor);
        }
    }
    return neighborCache;
}

Node LevelMap::GetFirstUnoccupiedNeighbor(Cell coord) const {
    for (const Cell step : GridUtils::GridDirections) {
        if (const std::optional<Node> neighbor = TryGetNode(coord + step); neighbor && !neighbor->Occupied()) {
            return *neighbor;
        }
    }
    return {};
}

engine::SceneObject* LevelMap::GetOccupyingObject(Cell coord, engine::LayerMask layers) const {
    return GetOccupyingObjects({&coord, 1}, layers).front();
}

// Gives one entry per cell, in the order of coords, null where nothing was hit. Cells outside the
// grid get a ray too, which keeps hits and cells in step, and their hits are then dropped.
std::vector<engine::SceneObject*> LevelMap::GetOccupyingObjects(std::span<const Cell> coords,
                                                                engine::LayerMask layers) const {
    std::vector<engine::Ray> rays(coords.size());
    std::ranges::transform(coords, rays.begin(), [this](Cell coord) {
        return engine::Ray{GridToWorld(coord) - engine::WorldUp, engine::WorldUp};
    });
    std::vector<engine::SceneObject*> objects(coords.size());
    std::ranges::transform(
        coords, engine::Physics::CastRays(rays, 5.0f, layers), objects.begin(),
        [this](Cell coord, const auto& hit) { return hit && WithinBounds(coord) ? hit->object.Get() : nullptr; });
    return objects;
}

// On failure the caller's pointer keeps its old value, so the result has to be tested first.
bool LevelMap::TryGetOccupyingObject(engine::SceneObject*& object, Cell coord, engine::LayerMask layers) const {
    engine::SceneObject* found = GetOccupyingObject(coord, layers);
    if (found) {
        object = found;
    }
    return found != nullptr;
}

// Sets the cells but not the grid's own width and height; a caller that passes other sizes has to
// set those with SetGridDimensions. The rows come one after another because GetIndex counts that
// way.
void LevelMap::GenerateGrid(int width, int height) {
    nodes.clear();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Node& node = nodes.emplace_back();
            node.x = x;
            node.y = y;
            node.gridBufferIndex = (y * width + x) % Node::IndexRange;
        }
    }
}

void LevelMap::LoadMapData() {
    if (!mapData || !mapData->HasValidData()) {
        MapLog.Warning(engine::Tint::Plain, "{}, generating default grid.",
                       mapData ? "MapData has no valid data" : "No MapData assigned");
        GenerateGrid();
        return;
    }
    TakeCells();
    MapLog.Info(engine::Tint::Plain, "Loaded map data: {}x{} at scale {}, walls={}", gridWidth, gridHeight, gridScale,
                std::ranges::count_if(nodes, &Node::IsWall));
}

// A grid of 1024 x 10 cells may have a scale of up to 32768 / 1024 = 32. The 1 among the sides
// prevents a division by zero for an empty grid. A NaN scale fails the comparisons and so is
// refused.
std::optional<std::string> LevelMap::ExpectedScale(float scale, int width, int height) {
    const int longer = std::max({width, height, 1});
    const float most = MaxExtent / static_cast<float>(longer);
    if (scale > 0.0f && scale <= most) {
        return std::nullopt;
    }
    return fmt::format("a number above 0 and at most {}, so that the longer side of {} {} spans at most {} units", most,
                       longer, longer == 1 ? "cell" : "cells", MaxExtent);
}

void LevelMap::RefuseOwnScale(const engine::Data& data) const {
    if (const std::optional<std::string> expected = ExpectedScale(gridScale, gridWidth, gridHeight)) {
        if (const engine::Data* given = data.Find("gridScale")) {
            given->Expected(*expected);
        }
        data.Fail(fmt::format("expected a gridScale that is {}, found {}", *expected, gridScale));
    }
}

// Changes the length of a row at once while the old cells stay: cell (1, 1) is at index 11 for a
// width of 10 but at 5 for a width of 4. Matching cells have to be set along with it.
void LevelMap::SetGridDimensions(float scale, int width, int height) {
    gridScale = scale;
    gridWidth = width;
    gridHeight = height;
}

void LevelMap::ApplyMaterialProperties() const {
    if (auto* renderer = Object().Get<engine::Renderer>()) {
        renderer->Properties().Set("_GridWidth", static_cast<float>(gridWidth));
        renderer->Properties().Set("_GridHeight", static_cast<float>(gridHeight));
    }
}

} // namespace game
