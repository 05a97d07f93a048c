#pragma once

#include <string>

#include "engine/core/Log.h"
#include "game/ui/UIPanel.h"

namespace engine {
class Button;
class Label;
} // namespace engine

namespace game::GameState {

/// Appears when its result is declared, and offers to restart, to go to the main menu or to quit.
class EndScreen : public UIPanel {
public:
    static void Describe(engine::Schema<EndScreen>& schema);

    bool ShouldShowForState(UIStateType state) const override { return isDeclared && state == UIStateType::GameEnd; }

protected:
    EndScreen(std::string_view logTag, engine::Tint tint, std::string title, std::string message);

    /// The two words are for the log.
    void Await(engine::Event<>& result, std::string_view noun, std::string_view pastTense);

    std::string title;
    std::string message;

private:
    void OnStart() override;
    void Present();

    engine::Ref<engine::Label> titleText, messageText;
    engine::Ref<engine::Button> restartButton, mainMenuButton, quitButton;
    engine::LogChannel debugMode;
    engine::Tint tint;
    bool isDeclared = false;
};

class LoseScreen : public EndScreen {
public:
    LoseScreen();
    static void Describe(engine::Schema<LoseScreen>& schema);

private:
    void SubscribeToEvents() override;
};

class WinScreen : public EndScreen {
public:
    WinScreen();
    static void Describe(engine::Schema<WinScreen>& schema);

private:
    void SubscribeToEvents() override;
};

} // namespace game::GameState
