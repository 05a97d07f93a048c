#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "game/grid/Direction.h"
#include "game/grid/Node.h"

namespace engine {
class Data;
class SceneContents;
} // namespace engine

namespace game {

class MapData;

/// The level as a rectangle of cells on the world's horizontal plane. It stores flags, never objects.
class LevelMap : public engine::Component {
public:
    static void Describe(engine::Schema<LevelMap>& schema);

    /// The limit of settings that count cells.
    static constexpr int MaxSide = 1024;
    /// The farthest that a grid reaches from its corner, in world units, that a frame can draw: the scale times the
    /// longer side. It keeps every point of the grid within 2^16 units of its corner, where a float still tells apart
    /// points 1/256 of a unit apart: finer than a pixel of a camera that shows 10 units over the 2160 pixels of a tall
    /// screen. Beyond it steps and models are drawn ever more jagged, and far beyond it their positions overflow and
    /// the frame is black.
    static constexpr float MaxExtent = 32768.0f;
    /// What a grid of these sides needs of its scale, such as "a number above 0 and at most 32, so that …", when
    /// `scale` is not that; none when it is.
    static std::optional<std::string> ExpectedScale(float scale, int width, int height);

    int GridWidth() const { return gridWidth; }
    int GridHeight() const { return gridHeight; }
    Cell Dimensions() const { return {gridWidth, gridHeight}; }
    int GridSize() const { return gridWidth * gridHeight; }
    float GridScale() const { return gridScale; }
    float GridHalfScale() const { return gridScale * 0.5f; }
    bool CanBakeData() const { return mapData != nullptr; }
    /// The world position of the grid's corner.
    glm::vec3 Origin() const;

    /// The cell whose centre lies at or below the point on each axis, clamped to the grid.
    Cell WorldToGrid(glm::vec3 position) const;
    /// The cell's centre, at the height of the origin.
    glm::vec3 GridToWorld(Cell coord) const;
    glm::vec3 GridToWorld(int x, int y) const { return GridToWorld(Cell{x, y}); }
    /// The cell's centre, at the given height.
    glm::vec3 CentreAtHeight(Cell coord, float height) const;
    /// Moves the object to the centre of the cell under it, keeping its height, and gives that cell.
    Cell Snap(engine::SceneObject& object) const;

    int GetIndex(Cell coord) const { return coord.x + coord.y * gridWidth; }
    int GetIndex(int x, int y) const { return GetIndex(Cell{x, y}); }
    int GetIndex(glm::vec3 position) const { return GetIndex(WorldToGrid(position)); }
    Cell IndexToCoord(int index) const;
    bool WithinBounds(Cell coord) const {
        return coord.x >= 0 && coord.x < gridWidth && coord.y >= 0 && coord.y < gridHeight;
    }
    bool WithinBounds(int x, int y) const { return WithinBounds(Cell{x, y}); }

    /// Row by row.
    std::span<const Node> Nodes() const { return nodes; }
    std::span<Node> GetNodes() { return nodes; }
    /// Outside the grid this is a blank cell that forgets what is written to it.
    Node& GetNode(Cell coord) {
        if (HasNode(coord)) {
            return nodes[static_cast<std::size_t>(GetIndex(coord))];
        }
        outside = {};
        return outside;
    }
    Node& GetNode(int x, int y) { return GetNode(Cell{x, y}); }
    Node& GetNode(glm::vec3 position) { return GetNode(WorldToGrid(position)); }
    std::optional<Node> TryGetNode(Cell coord) const {
        return HasNode(coord) ? std::optional{nodes[static_cast<std::size_t>(GetIndex(coord))]} : std::nullopt;
    }

    // Outside the grid these three are false.
    bool IsWall(Cell coord) const { return TryGetNode(coord).value_or(Node{}).IsWall(); }
    bool IsOccupied(Cell coord) const { return TryGetNode(coord).value_or(Node{}).Occupied(); }
    bool ValidMove(Cell coord) const { return HasNode(coord) && !IsOccupied(coord); }
    /// Whether one may step onto the cell: a free one, or `own`, the floor that one keeps for oneself.
    bool MayStepOnto(Cell coord, std::optional<Cell> own) const {
        return ValidMove(coord) || (coord == own && HasNode(coord) && !IsWall(coord));
    }

    void SetOccupied(Cell coord, bool occupied) { GetNode(coord).SetOccupied(occupied); }
    void SetOccupied(int x, int y, bool occupied) { SetOccupied(Cell{x, y}, occupied); }

    /// The neighbours inside the grid, walls too. The list is reused by the next call.
    const std::vector<Node>& GetNeighbors(Cell coord);
    /// The all-zero node when there is none.
    Node GetFirstUnoccupiedNeighbor(Cell coord) const;

    /// What a ray straight up through the cell's centre hits first.
    engine::SceneObject* GetOccupyingObject(Cell coord, engine::LayerMask layers) const;
    std::vector<engine::SceneObject*> GetOccupyingObjects(std::span<const Cell> coords, engine::LayerMask layers) const;
    bool TryGetOccupyingObject(engine::SceneObject*& object, Cell coord, engine::LayerMask layers) const;

    /// Replaces the cells by empty floor.
    void GenerateGrid() { GenerateGrid(gridWidth, gridHeight); }
    void GenerateGrid(int width, int height);
    /// Replaces the cells by those of the map asset, or by empty floor when there is no valid one.
    void LoadMapData();
    void SetNodes(std::vector<Node> value) { nodes = std::move(value); }
    void SetGridDimensions(float scale, int width, int height);
    /// Hands the grid's size to the renderer of this object, for a material that draws the cell lines.
    void ApplyMaterialProperties() const;

    /// For the checks of a scene file, on the cells of its map, if it has one: throws a `DataError` at the line that
    /// describes the object when it stands outside the grid. One that begins inactive is left alone.
    static void RefuseOutsideTheGrid(const engine::SceneContents& scene, const engine::SceneObject& object);
    /// The same, and also when it stands on a wall.
    static void RefuseOffTheFloor(const engine::SceneContents& scene, const engine::SceneObject& object);

    /// Takes the cells' types and flags from the colliders that stand on them.
    void BakeGrid();
    /// Makes a wall floor, and anything else wall.
    void CycleType(Cell coord);

private:
    void OnCreate() override;
    /// Throws a `DataError` at the grid's own scale, in the grid's settings `data`, when the grid cannot be drawn at
    /// it.
    void RefuseOwnScale(const engine::Data& data) const;
    /// Replaces the cells by those of the map asset, or by empty floor when there is no valid one, without a word.
    void TakeCells();
    /// Throws a `DataError` at the player or a crew member who stands off the grid, on a wall, or on the cell of
    /// another of them, or who is placed below something that leaves its cell, which would carry it along.
    void RefuseUnplayableStarts(const engine::SceneContents& scene) const;
    /// The cell that the object will snap to. Throws a `DataError` when it stands outside the grid.
    Cell CellInside(const engine::SceneObject& object) const;
    /// The same, and also throws when that cell is a wall.
    Cell FloorCellUnder(const engine::SceneObject& object) const;

    // The size and the cells are set apart from one another, so they can disagree for a while.
    bool HasNode(Cell coord) const { return WithinBounds(coord) && GetIndex(coord) < std::ssize(nodes); }

    glm::vec3 gridOffset{};
    int gridWidth = 10;
    int gridHeight = 10;
    float gridScale = 1.0f;
    std::shared_ptr<MapData> mapData;
    std::vector<Node> nodes;
    std::vector<Node> neighborCache;
    Node outside;
};

} // namespace game
