#include "game/grid/Node.h"
#include "support/TestWorld.h"

namespace game {
namespace {

TEST(Node, TheLightCountIsClampedAndLeavesTheOtherFlagsAlone) {
    Node node;
    node.SetBitmask(0b1110'0011);
    node.SetLitCount(9);
    EXPECT_EQ(node.LitCount(), 7);
    node.SetLitCount(-1);
    EXPECT_EQ(node.Bitmask(), 0b1110'0011);
}

} // namespace
} // namespace game
