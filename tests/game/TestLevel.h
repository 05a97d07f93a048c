#pragma once

#include <initializer_list>

#include "game/grid/LevelMap.h"
#include "game/player/GridCharacterController.h"
#include "support/TestWorld.h"

namespace game {

/// A level with the shipped managers and templates, drawn in the characters of
/// tests/fixtures/templates/TestLegend.json. The last row is y = 0.
class TestLevel : public TestWorld {
public:
    using Rows = std::initializer_list<const char*>;

    struct Extras {
        /// What further characters stand for: the text between the braces of a "fill".
        std::string legend{};
        /// Further objects: the text between the brackets of a scene's "objects".
        std::string objects{};
        std::uint64_t seed = 1;
    };

    TestLevel(Rows rows) : TestLevel(rows, Extras{}) {}
    TestLevel(Rows rows, const Extras& extras);

    static LevelMap& Map() { return First<LevelMap>(); }
    static GridCharacterController& Player() { return First<GridCharacterController>(); }
    static int ActionCount();

    /// Attempts a step for each of the letters U, D, L and R, or waits a turn for a ".", and settles after each.
    void Walk(std::string_view steps);
    /// Taps the keys, and settles after each.
    void Press(std::initializer_list<engine::Control> keys);
    /// Runs frames until the world has answered the last action and nothing moves.
    void Settle();
};

} // namespace game
