#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Assets.h"

namespace engine {
template <class T>
class Schema;
}

namespace game {

/// The box around a room's cells. The defaults stand for an empty room.
struct RoomBounds {
    std::uint8_t xMin = 255;
    std::uint8_t yMin = 255;
    std::uint8_t xMax = 0;
    std::uint8_t yMax = 0;
};

/// A named set of cells. A scene writes it as {"name": "Nest", "within": [x0, y0, x1, y1]}.
class RoomData : public engine::Asset, public RoomBounds {
public:
    static constexpr std::string_view Folder = "rooms";
    static void Describe(engine::Schema<RoomData>& schema);

    /// Row-major cell indices.
    const std::vector<int>& NodeIndices() const { return nodeIndices; }
    void SetNodeIndices(std::vector<int> indices) { nodeIndices = std::move(indices); }

    void AddNode(int index);
    bool RemoveNode(int index);
    void ClearNodes();
    void ResetBounds();
    void UpdateBounds(int x, int y);

    void Sort();
    /// These two sort the indices first; they give −1 for an empty room.
    int Min();
    int Max();

private:
    std::vector<int> nodeIndices;
};

/// A loaded room.
struct Room : RoomBounds {
    int Min() const { return nodeIndices.front(); }
    int Max() const { return nodeIndices.back(); }

    /// In ascending order.
    std::vector<int> nodeIndices;
    std::uint8_t id = 0;
};

} // namespace game
