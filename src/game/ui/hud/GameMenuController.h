#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

class GridCharacterController;

/// The pause menu: it shows its panel and holds the player still while the game is paused, and leads out of the level.
class GameMenuController : public engine::Component {
public:
    static void Describe(engine::Schema<GameMenuController>& schema);

    void Pause();
    void Resume();
    void LoadMainMenu();
    void LoadScene(const std::string& sceneName);
    void QuitGame();
    void EnableSwipeInput();
    void EnableArrowInput();

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnGamePaused();
    void OnGameResumed();

    engine::Ref<engine::SceneObject> pauseMenuPanel;
    bool startWithSwipe = true;
    std::string mainMenuSceneName = "MainMenu";

    engine::Ref<GridCharacterController> playerController;
    bool isPaused = false;
};

} // namespace game
