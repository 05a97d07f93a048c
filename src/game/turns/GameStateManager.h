#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Singleton.h"

namespace game::GameState {

/// Declares, once, the win when the last of the crew dies or the loss when the player does, and stops the player.
class GameStateManager : public engine::Component, public engine::Singleton<GameStateManager> {
public:
    static void Describe(engine::Schema<GameStateManager>& schema);

    static inline engine::Event<> OnPlayerWin;
    static inline engine::Event<> OnPlayerLose;

private:
    void OnCreate() override { ClaimInstance(); }
    void OnStart() override;
    void CheckWinCondition();
    void Declare(const engine::Event<>& result, engine::Tint tint, std::string_view announcement);

    engine::LogChannel debugMode{"GameStateManager"};
    bool gameEnded = false;
};

} // namespace game::GameState
