#include "game/grid/Node.h"

#include <algorithm>

namespace game {

void Node::SetLitCount(int count) {
    const int others = Bitmask() & ~(MaxLitCount << LitBit);
    SetBitmask(static_cast<std::uint8_t>(others | std::clamp(count, 0, MaxLitCount) << LitBit));
}

} // namespace game
