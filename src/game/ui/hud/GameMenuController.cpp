/*
 * Drives the pause menu, the choice of input and the ways out of the scene. Pause and Resume
 * merely ask the UIManager for a state; the flag, the movement lock and the panel follow in
 * OnGamePaused and OnGameResumed, when the bus reports the change. LoadScene leaves the pause
 * before it requests the new scene, and its callback can bring the pause back. Volumes are stored
 * on resuming, or on destruction if the game is still paused.
 */
#include "game/ui/hud/GameMenuController.h"

#include "engine/core/Clock.h"
#include "engine/core/Guarded.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"
#include "game/player/GridCharacterController.h"
#include "game/ui/OptionalWidgets.h"
#include "game/ui/UIAudioManager.h"
#include "game/ui/UIEventBus.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

using engine::Log;

void PlayButtonSound() {
    if (UIAudioManager* sounds = UIAudioManager::Instance()) {
        sounds->PlayConfirmSound();
    }
}

/// What the player has set in the pause menu is to hold in the next scene too.
void KeepVolumes() {
    if (const AudioManager* audio = AudioManager::Instance()) {
        audio->StoreVolumes();
    }
}

} // namespace

ENGINE_COMPONENT(GameMenuController);

void GameMenuController::Describe(engine::Schema<GameMenuController>& schema) {
    schema.Setting("pauseMenuPanel", &GameMenuController::pauseMenuPanel);
    schema.Setting("startWithSwipe", &GameMenuController::startWithSwipe);
    schema.Setting("mainMenuSceneName", &GameMenuController::mainMenuSceneName).NamesScene();
    schema.Action("Pause", &GameMenuController::Pause);
    schema.Action("Resume", &GameMenuController::Resume);
    schema.Action("LoadMainMenu", &GameMenuController::LoadMainMenu);
    schema.Action("LoadScene", &GameMenuController::LoadScene);
    schema.Action("QuitGame", &GameMenuController::QuitGame);
    schema.Action("EnableSwipeInput", &GameMenuController::EnableSwipeInput);
    schema.Action("EnableArrowInput", &GameMenuController::EnableArrowInput);
}

void GameMenuController::OnStart() {
    playerController = GridCharacterController::Instance();
    if (!playerController) {
        Log::Warning("[GameMenuController] GridCharacterController not found.");
    }
    if (UIEventBus* bus = UIEventBus::Instance()) {
        bus->OnGamePaused.Add(this, &GameMenuController::OnGamePaused);
        bus->OnGameResumed.Add(this, &GameMenuController::OnGameResumed);
    }
    // The controller has to be fetched before this, because both methods do nothing without it.
    if (startWithSwipe) {
        EnableSwipeInput();
    } else {
        EnableArrowInput();
    }
    SetActive(pauseMenuPanel, false);
}

void GameMenuController::OnDestroy() {
    // Covers a scene that ends while paused, where OnGameResumed has not run to store the volumes.
    if (isPaused) {
        KeepVolumes();
    }
}

void GameMenuController::Pause() {
    if (UIManager* ui = UIManager::Instance()) {
        ui->ChangeState(UIStateType::Paused);
    }
}

void GameMenuController::Resume() {
    // The test of the state matters because LoadScene calls this from any state: an end screen,
    // for instance, must not be turned into the normal state.
    if (UIManager* ui = UIManager::Instance(); ui && ui->CurrentStateType() == UIStateType::Paused) {
        ui->ChangeState(UIStateType::Normal);
    }
}

void GameMenuController::LoadMainMenu() {
    PlayButtonSound();
    LoadScene(mainMenuSceneName);
}

void GameMenuController::LoadScene(const std::string& sceneName) {
    // Checked before anything is changed, so a missing name leaves a paused game paused.
    if (sceneName.empty()) {
        Log::Error("[GameMenuController] Scene name is null or empty!");
        return;
    }
    // Read before Resume, since OnGameResumed clears the flag and the callback would then not know
    // that the menu had been open.
    const bool wasPaused = isPaused;
    Resume();
    // Needed besides Resume, which does nothing outside the paused state; time may have been
    // stopped by something else, and the next scene should start with it running.
    engine::Clock::Get().SetTimeScale(1.0f);
    // Should the scene fail to load, the menu opens again where the player left it.
    engine::SceneDirector::Get().RequestLoad(sceneName, engine::Guarded(this, [this, wasPaused] {
                                                 if (wasPaused) {
                                                     Pause();
                                                 }
                                             }));
}

void GameMenuController::QuitGame() {
    PlayButtonSound();
    Log::Info("[GameMenuController] Quitting game...");
    engine::SceneDirector::Get().Quit();
}

void GameMenuController::EnableSwipeInput() {
    if (playerController) {
        playerController->EnableSwipeInput();
        // Sounds only when there was a controller to take the new setting.
        PlayButtonSound();
    }
}

void GameMenuController::EnableArrowInput() {
    if (playerController) {
        playerController->EnableKeyboardInput();
        PlayButtonSound();
    }
}

void GameMenuController::OnGamePaused() {
    isPaused = true;
    if (playerController) {
        // Stopping the clock is left to the paused state; here the player is kept from moving
        // until OnGameResumed releases the lock.
        playerController->LockMovement();
    }
    SetActive(pauseMenuPanel, true);
    Log::Info("[GameMenuController] Game paused via event");
}

void GameMenuController::OnGameResumed() {
    isPaused = false;
    if (playerController) {
        playerController->UnlockMovement();
    }
    SetActive(pauseMenuPanel, false);
    // The menu is closing, so this is the moment to store what was changed in it.
    KeepVolumes();
    Log::Info("[GameMenuController] Game resumed via event");
}

} // namespace game
