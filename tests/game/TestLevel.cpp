/*
 * Builds a playable level from rows of characters and drives it step by step. Walk and Press both
 * end each action with Settle, so a test sees the world at rest after them.
 */
#include "game/TestLevel.h"

#include <fmt/format.h>

#include "game/turns/ReactiveTurnManager.h"
#include "game/turns/Settling.h"

namespace game {

TestLevel::TestLevel(Rows rows, const Extras& extras) : TestWorld(extras.seed) {
    // Joining with `", "` closes one quoted row and opens the next, so {"@.", ".."} becomes ["@.",
    // ".."]. The legend and the objects are pasted in as raw JSON.
    LoadScene(fmt::format(R"({{"plan": ["{}"], "objects": [
                                {{"template": "Grid", "LevelMap": {{"mapData": {{"walls": "# ", "furniture": "="}}}}}},
                                "Managers", "TestLegend",
                                {{"name": "Extras", "fill": {{{}}}, "children": [{}]}}]}})",
                          fmt::join(rows, R"(", ")"), extras.legend, extras.objects));
}

int TestLevel::ActionCount() {
    return First<ReactiveTurnSystem::ReactiveTurnManager>().ActionCount();
}

void TestLevel::Walk(std::string_view steps) {
    for (const char step : steps) {
        if (step == '.') {
            ReactiveTurnSystem::RegisterPlayerActions(1);
        } else {
            // The position in "UDLR" serves as the enum's value, so the order of these letters
            // must match that of Direction.
            Player().MoveInDirection(static_cast<Direction>(std::string_view{"UDLR"}.find(step)));
        }
        Settle();
    }
}

void TestLevel::Press(std::initializer_list<engine::Control> keys) {
    for (const engine::Control key : keys) {
        hands.Tap(key);
        Settle();
    }
}

void TestLevel::Settle() {
    // Lets the action get under way first, as a world that has not yet begun to move would already
    // count as settled.
    Frames();
    EXPECT_TRUE(RunUntil(IsWorldSettled)) << "the world does not come to rest";
}

} // namespace game
