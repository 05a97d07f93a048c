#pragma once

#include <optional>

#include "engine/core/Log.h"
#include "engine/scene/Singleton.h"

namespace game::GameState {

/// Declares, once, the win when the last of the crew dies or the loss when the player does, and stops the player.
class GameStateManager : public engine::Component, public engine::Singleton<GameStateManager> {
public:
    static void Describe(engine::Schema<GameStateManager>& schema);

    static inline engine::Event<> OnPlayerWin;
    static inline engine::Event<> OnPlayerLose;

    /// None until the game has ended.
    std::optional<bool> HasPlayerWon() const { return playerWon; }

private:
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;
    void CheckWinCondition();
    void Declare(bool won);

    engine::LogChannel debugMode{"GameStateManager"};
    std::optional<bool> playerWon;
};

} // namespace game::GameState
