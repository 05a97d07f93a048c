#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Cell.h"

namespace game {

using engine::Cell;

enum class NodeType : std::uint8_t { Floor, Wall, None };
constexpr auto EnumNames(NodeType /*value*/) {
    return std::array{"Floor", "Wall", "None"};
}

/// Eight flags. An index is taken modulo 32; 8 to 31 read as false and cannot be set.
class Bitfield {
public:
    bool GetBool(int index) const { return (value & Bit(index)) != 0; }
    void SetBool(int index, bool on) {
        value = static_cast<std::uint8_t>(on ? value | Bit(index) : value & ~Bit(index));
    }
    std::uint8_t GetMask() const { return value; }
    void SetMask(std::uint8_t mask) { value = mask; }

private:
    static unsigned Bit(int index) { return 1U << (static_cast<unsigned>(index) % 32U); }

    std::uint8_t value = 0;
};

/// One cell of the level: its type and the flags that the whole game reads and writes.
class Node {
public:
    static constexpr int OccupiedBit = 0;
    static constexpr int MovableEntityBit = 1;
    static constexpr int LitBit = 2;
    static constexpr int IsTrapBit = 5;
    static constexpr int BlocksVisionBit = 6;
    static constexpr int DoorBit = BlocksVisionBit;
    static constexpr int MaxLitCount = 7;
    /// The default grid numbers its cells within this range, starting again from 0 past it.
    static constexpr int IndexRange = 65536;

    Cell LocalCoord() const { return {x, y}; }
    bool IsWall() const { return nodeType == NodeType::Wall; }

    /// Nothing may step here. A wall, furniture or a closed door always is, whoever leaves the cell or lets go of it.
    bool Occupied() const { return bitfield.GetBool(OccupiedBit); }
    void SetOccupied(bool on) { bitfield.SetBool(OccupiedBit, on || IsWall() || hasFurniture || doorClosed); }
    bool MovableEntity() const { return bitfield.GetBool(MovableEntityBit); }
    void SetMovableEntity(bool on) { bitfield.SetBool(MovableEntityBit, on); }
    bool IsTrap() const { return bitfield.GetBool(IsTrapBit); }
    void SetIsTrap(bool on) { bitfield.SetBool(IsTrapBit, on); }
    bool BlocksVision() const { return bitfield.GetBool(BlocksVisionBit); }
    void SetBlocksVision(bool on) { bitfield.SetBool(BlocksVisionBit, on); }
    bool Door() const { return BlocksVision(); }
    void SetDoor(bool on) { SetBlocksVision(on); }

    /// For doors: sets or clears `Occupied` and `BlocksVision` together.
    void SetDoorClosed(bool closed);

    /// How many lamps shine on the cell; kept within 0 … `MaxLitCount`.
    int LitCount() const { return (Bitmask() >> LitBit) & MaxLitCount; }
    void SetLitCount(int count);

    std::uint8_t Bitmask() const { return bitfield.GetMask(); }
    void SetBitmask(std::uint8_t mask) { bitfield.SetMask(mask); }

    int x = 0;
    int y = 0;
    int gridBufferIndex = 0;
    NodeType nodeType = NodeType::Floor;
    bool hasFurniture = false;

private:
    Bitfield bitfield;
    bool doorClosed = false;
};

} // namespace game
