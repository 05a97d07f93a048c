/*
 * Runs the title and options screens: it switches the panels and tabs, starts and stops the menu
 * music, and leads into the game or out of the program. OnStart connects the widgets to the public
 * methods first and then fills them with the stored options, so a value that changes a widget
 * passes through the same setter as a choice by the user. The setters change the preferences at
 * once, while Save is called on the way out, in StartGame and ExitGame.
 */
#include "game/ui/menu/MainMenuManager.h"

#include <tuple>

#include "engine/core/Guarded.h"
#include "engine/scene/SceneDirector.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "game/audio/AudioManager.h"
#include "game/ui/OptionalWidgets.h"

namespace game {
namespace {

// A free function, so that it can serve both OnStart and the fallback of a failed load. Without an
// audio manager the menu stays silent.
void StartMenuMusic() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StartMainMenuMusic();
    }
}

} // namespace

using engine::Preferences;
using engine::Screen;

ENGINE_COMPONENT(MainMenuManager);

void MainMenuManager::Describe(engine::Schema<MainMenuManager>& schema) {
    schema.Setting("mainMenuPanel", &MainMenuManager::mainMenuPanel);
    schema.Setting("optionsMenuPanel", &MainMenuManager::optionsMenuPanel);
    schema.Setting("audioSettingsPanel", &MainMenuManager::audioSettingsPanel);
    schema.Setting("graphicsSettingsPanel", &MainMenuManager::graphicsSettingsPanel);
    schema.Setting("controlsSettingsPanel", &MainMenuManager::controlsSettingsPanel);
    schema.Setting("startGameButton", &MainMenuManager::startGameButton);
    schema.Setting("optionsButton", &MainMenuManager::optionsButton);
    schema.Setting("exitButton", &MainMenuManager::exitButton);
    schema.Setting("audioTabButton", &MainMenuManager::audioTabButton);
    schema.Setting("graphicsTabButton", &MainMenuManager::graphicsTabButton);
    schema.Setting("controlsTabButton", &MainMenuManager::controlsTabButton);
    schema.Setting("backButton", &MainMenuManager::backButton);
    schema.Setting("masterVolumeSlider", &MainMenuManager::masterVolumeSlider);
    schema.Setting("musicVolumeSlider", &MainMenuManager::musicVolumeSlider);
    schema.Setting("sfxVolumeSlider", &MainMenuManager::sfxVolumeSlider);
    schema.Setting("ambienceVolumeSlider", &MainMenuManager::ambienceVolumeSlider);
    schema.Setting("masterVolumeText", &MainMenuManager::masterVolumeText);
    schema.Setting("musicVolumeText", &MainMenuManager::musicVolumeText);
    schema.Setting("sfxVolumeText", &MainMenuManager::sfxVolumeText);
    schema.Setting("ambienceVolumeText", &MainMenuManager::ambienceVolumeText);
    schema.Setting("qualityDropdown", &MainMenuManager::qualityDropdown);
    schema.Setting("resolutionDropdown", &MainMenuManager::resolutionDropdown);
    schema.Setting("vsyncToggle", &MainMenuManager::vsyncToggle);
    schema.Setting("fullscreenToggle", &MainMenuManager::fullscreenToggle);
    schema.Setting("targetFpsSlider", &MainMenuManager::targetFpsSlider);
    schema.Setting("targetFpsText", &MainMenuManager::targetFpsText);
    schema.Setting("swipeControlsToggle", &MainMenuManager::swipeControlsToggle);
    schema.Setting("swipeSensitivitySlider", &MainMenuManager::swipeSensitivitySlider);
    schema.Setting("swipeSensitivityText", &MainMenuManager::swipeSensitivityText);
    schema.Setting("gameSceneName", &MainMenuManager::gameSceneName).NamesScene();
    schema.Setting("isMobileBuild", &MainMenuManager::isMobileBuild);
    // The lower bound is -1 and not 0, so that Unlimited can be the default too.
    schema.Setting("defaultMobileTargetFps", &MainMenuManager::defaultMobileTargetFps).AtLeast(Unlimited);

    // These are the same methods that BindWidgets connects. Being registered by name as well, they
    // may be called without any widget having changed.
    schema.Action("StartGame", &MainMenuManager::StartGame);
    schema.Action("ShowOptions", &MainMenuManager::ShowOptions);
    schema.Action("ExitGame", &MainMenuManager::ExitGame);
    schema.Action("ShowMainMenu", &MainMenuManager::ShowMainMenu);
    schema.Action("ShowOptionsTab", &MainMenuManager::ShowOptionsTab);
    schema.Action("SetMasterVolume", &MainMenuManager::SetMasterVolume);
    schema.Action("SetMusicVolume", &MainMenuManager::SetMusicVolume);
    schema.Action("SetSFXVolume", &MainMenuManager::SetSFXVolume);
    schema.Action("SetQuality", &MainMenuManager::SetQuality);
    schema.Action("SetResolution", &MainMenuManager::SetResolution);
    schema.Action("SetVSync", &MainMenuManager::SetVSync);
    schema.Action("SetFullscreen", &MainMenuManager::SetFullscreen);
    schema.Action("SetTargetFps", &MainMenuManager::SetTargetFps);
    schema.Action("SetSwipeControls", &MainMenuManager::SetSwipeControls);
    schema.Action("SetSwipeSensitivity", &MainMenuManager::SetSwipeSensitivity);
}

void MainMenuManager::OnStart() {
    isMobileBuild = true;
    // Must come before LoadGraphicsSettings, which takes the slider's value and text from this cap
    // and does not read the stored one itself. It is set even if there is no slider.
    Screen::Get().settings.frameCap = StoredTargetFps();
    Screen::Get().settings.neverSleeps = true;
    // Must come before the lists and options are loaded. A widget that changes while they load
    // then reports to its setter, which also writes the text beside a volume slider.
    BindWidgets();
    BuildResolutionList();
    BuildQualityList();
    LoadAudioSettings();
    LoadGraphicsSettings();
    LoadControlsSettings();
    // Comes after the loading, and leaves the title panel open and the options closed, whatever
    // the scene had active.
    ShowMainMenu();
    StartMenuMusic();
}

void MainMenuManager::BindWidgets() {
    ListenToClick(startGameButton, this, &MainMenuManager::StartGame);
    ListenToClick(optionsButton, this, &MainMenuManager::ShowOptions);
    ListenToClick(exitButton, this, &MainMenuManager::ExitGame);
    ListenToClick(audioTabButton, this, [this] { ShowOptionsTab(OptionsTab::Audio); });
    ListenToClick(graphicsTabButton, this, [this] { ShowOptionsTab(OptionsTab::Graphics); });
    ListenToClick(controlsTabButton, this, [this] { ShowOptionsTab(OptionsTab::Controls); });
    ListenToClick(backButton, this, &MainMenuManager::ShowMainMenu);

    // Generic, because sliders report a float, dropdowns an int and toggles a bool. Each handler
    // must take what its widget reports, and a missing widget is passed over.
    const auto bind = [this](const auto& widget, auto handler) {
        if (widget) {
            widget->onValueChanged.Add(this, handler);
        }
    };
    bind(masterVolumeSlider, &MainMenuManager::SetMasterVolume);
    bind(musicVolumeSlider, &MainMenuManager::SetMusicVolume);
    bind(sfxVolumeSlider, &MainMenuManager::SetSFXVolume);
    bind(qualityDropdown, &MainMenuManager::SetQuality);
    bind(resolutionDropdown, &MainMenuManager::SetResolution);
    bind(vsyncToggle, &MainMenuManager::SetVSync);
    bind(fullscreenToggle, &MainMenuManager::SetFullscreen);
    bind(targetFpsSlider, &MainMenuManager::SetTargetFps);
    bind(swipeControlsToggle, &MainMenuManager::SetSwipeControls);
    bind(swipeSensitivitySlider, &MainMenuManager::SetSwipeSensitivity);
}

// Choosing an option stores it. So both lists choose only once, and the stored option goes before the present one.

void MainMenuManager::StartGame() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayButtonStartGame();
        // The music ends before the load is requested, which is why the request carries a way to
        // start it again.
        audio->StopMainMenuMusic();
    }
    // Options changed in the menu have only been set so far; this saves them before the scene is
    // left.
    Preferences::Get().Save();
    // Should the game fail to load, the menu plays on.
    engine::SceneDirector::Get().RequestLoad(gameSceneName, engine::Guarded(this, &StartMenuMusic));
}

void MainMenuManager::ShowOptions() {
    SetActive(mainMenuPanel, false);
    SetActive(optionsMenuPanel, true);
    // The options open on the audio tab, whichever tab was open before. The call also closes the
    // other two tabs' panels.
    ShowOptionsTab(OptionsTab::Audio);
    Click();
}

void MainMenuManager::ExitGame() {
    Click();
    // Has to come before Quit, so that the last changes are saved while the program still runs.
    Preferences::Get().Save();
    engine::SceneDirector::Get().Quit();
}

void MainMenuManager::ShowMainMenu() {
    SetActive(mainMenuPanel, true);
    SetActive(optionsMenuPanel, false);
    Click();
}

void MainMenuManager::ShowOptionsTab(OptionsTab tab) {
    // Each row joins a tab with its panel and its button, so a new tab needs a row here as well as
    // a button bound in BindWidgets. One pass opens one panel and closes the others, which keeps
    // at most one of them open.
    for (const auto& [own, panel, button] : {std::tuple{OptionsTab::Audio, audioSettingsPanel, audioTabButton},
                                             {OptionsTab::Graphics, graphicsSettingsPanel, graphicsTabButton},
                                             {OptionsTab::Controls, controlsSettingsPanel, controlsTabButton}}) {
        SetActive(panel, own == tab);
        if (button) {
            engine::ControlColors colors = button->Colors();
            // The open tab's button takes its selected colour as its normal one, and the other
            // buttons go back to a fixed colour. Only the normal colour is overwritten: the
            // selected one must stay as it is, since the next call reads it again.
            colors.normal = own == tab ? colors.selected : engine::Color{1.0f};
            button->SetColors(colors);
        }
    }
    Click();
}

// Shared by the buttons, the tabs and StoreChoice, so switching a toggle or picking from a list
// clicks too.
void MainMenuManager::Click() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayButtonClick();
    }
}

} // namespace game
