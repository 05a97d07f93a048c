/*
 * Waits for a win or a loss and then shows the matching screen with its three buttons. The base
 * start calls SubscribeToEvents if there is a bus, and the derived class there hands its own
 * result event to Await. When that event fires, Present fills in the texts, changes the interface
 * state and shows the panel.
 */
#include "game/ui/hud/EndScreen.h"

#include "engine/scene/SceneDirector.h"
#include "engine/scene/Schema.h"
#include "game/turns/GameStateManager.h"
#include "game/ui/OptionalWidgets.h"
#include "game/ui/UIManager.h"

namespace game::GameState {

using engine::SceneDirector;

ENGINE_COMPONENT(LoseScreen);
ENGINE_COMPONENT(WinScreen);

EndScreen::EndScreen(std::string_view logTag, engine::Tint tint, std::string title, std::string message)
    : title(std::move(title)), message(std::move(message)), debugMode{logTag}, tint(tint) {}

void EndScreen::Describe(engine::Schema<EndScreen>& schema) {
    schema.Extends<UIPanel>();
    schema.Setting("titleText", &EndScreen::titleText);
    schema.Setting("messageText", &EndScreen::messageText);
    schema.Setting("restartButton", &EndScreen::restartButton);
    schema.Setting("mainMenuButton", &EndScreen::mainMenuButton);
    schema.Setting("quitButton", &EndScreen::quitButton);
    schema.Setting("debugMode", &EndScreen::debugMode);
}

void EndScreen::OnStart() {
    UIPanel::OnStart();
    ListenToClick(restartButton, this, [this] {
        debugMode.Info(tint, "Restart clicked.");
        SceneDirector::Get().RequestReload();
    });
    ListenToClick(mainMenuButton, this, [this] {
        debugMode.Info(tint, "Main menu clicked.");
        // Loads by index, so the main menu has to be scene 0.
        SceneDirector::Get().RequestLoad(0);
    });
    ListenToClick(quitButton, this, [this] {
        debugMode.Info(tint, "Quit clicked.");
        SceneDirector::Get().Quit();
    });
}

void EndScreen::Await(engine::Event<>& result, std::string_view noun, std::string_view pastTense) {
    // Copies the two views but not their characters, so callers must pass text that outlives the
    // subscription, as the literals below do.
    result.Add(this, [=, this] {
        debugMode.Info(tint, "Player {}! Showing {} screen.", pastTense, noun);
        Present();
    });
    debugMode.Info(tint, "Subscribed to {} event.", noun);
}

void EndScreen::Present() {
    // Set before the state changes, because ShouldShowForState says no until then. The screen of
    // the other result stays undeclared and so does not claim the same state.
    isDeclared = true;
    SetText(titleText, title);
    SetText(messageText, message);
    if (UIManager* ui = UIManager::Instance()) {
        ui->ChangeState(UIStateType::GameEnd);
    }
    // Called directly as well, so the screen appears even without a manager.
    Show();
}

LoseScreen::LoseScreen()
    : EndScreen("LoseScreen", engine::Tint::Red, "MISSION FAILED",
                "You were killed by the enemy.\nThe station has been lost.") {}

void LoseScreen::Describe(engine::Schema<LoseScreen>& schema) {
    schema.Extends<EndScreen>();
    // The text is a member of the base, offered here under a name of its own; the constructor
    // supplies the default.
    schema.Setting("loseTitle", &LoseScreen::title);
    schema.Setting("loseMessage", &LoseScreen::message);
}

void LoseScreen::SubscribeToEvents() {
    Await(GameStateManager::OnPlayerLose, "lose", "lost");
}

WinScreen::WinScreen()
    : EndScreen("WinScreen", engine::Tint::Yellow, "VICTORY!",
                "All enemies have been defeated!\nYou have secured the station.") {}

void WinScreen::Describe(engine::Schema<WinScreen>& schema) {
    schema.Extends<EndScreen>();
    schema.Setting("winTitle", &WinScreen::title);
    schema.Setting("winMessage", &WinScreen::message);
}

void WinScreen::SubscribeToEvents() {
    Await(GameStateManager::OnPlayerWin, "win", "won");
}

} // namespace game::GameState
