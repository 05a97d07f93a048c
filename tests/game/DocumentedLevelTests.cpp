
/*
 * Plays the example level straight out of the written guide, so that the guide and the game cannot
 * drift apart unnoticed.
 */
#include "game/TestLevel.h"
#include "game/turns/GameStateManager.h"
#include "game/turns/Settling.h"

namespace game {
namespace {

using engine::Control;

std::string SmallLevelOfTheGuide() {
    const std::string text = TextOfFile(SourceFolder() + "/docs/levels.md");
    // Takes the first line after the heading that starts with a brace, up to the closing fence.
    // Without the heading, `begin` is npos and substr throws std::out_of_range.
    const std::size_t begin = text.find("\n{", text.find("## A small level"));
    return text.substr(begin, text.find("```", begin) - begin);
}

TEST(DocumentedLevel, LoadsAndIsWonAsTheGuideSays) {
    TestWorld world;
    world.LoadScene(SmallLevelOfTheGuide());
    bool won = false;
    GameState::GameStateManager::OnPlayerWin.Add(&world, [&] { won = true; });
    // The keys have to match the solution in the guide. The world settles after each, before the
    // next is tapped.
    for (const Control key : {Control::Right, Control::Space, Control::Space, Control::Down, Control::E}) {
        world.hands.Tap(key);
        world.RunUntil(IsWorldSettled);
    }
    EXPECT_TRUE(won);
}

} // namespace
} // namespace game
