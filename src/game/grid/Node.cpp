/*
 * Doors and lamps change their own bits of a cell's flag byte here and leave the remaining bits
 * alone.
 */
#include "game/grid/Node.h"

#include <algorithm>

namespace game {

void Node::SetDoorClosed(bool closed) {
    // Stored first because `SetOccupied` reads it: a closed door keeps its cell occupied even when
    // asked to free it.
    doorClosed = closed;
    SetOccupied(closed);
    SetBlocksVision(closed);
}

void Node::SetLitCount(int count) {
    // Clears the three bits of the count before the new one goes in: with a mask of 1, a count of
    // 9 is cut to 7 and gives 1 | 7 << 2 = 29.
    const int others = Bitmask() & ~(MaxLitCount << LitBit);
    SetBitmask(static_cast<std::uint8_t>(others | std::clamp(count, 0, MaxLitCount) << LitBit));
}

} // namespace game
