#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/graphics/Screen.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Dropdown;
class Label;
class Slider;
class Toggle;
} // namespace engine

namespace game {

/// The title and options screens. Each option is stored as it changes, and applied again when the menu starts.
/// A stored value that the option cannot have counts as absent. Any of the widgets may be missing.
class MainMenuManager : public engine::Component {
public:
    enum class OptionsTab { Audio, Graphics, Controls };
    friend constexpr auto EnumNames(OptionsTab /*value*/) { return std::array{"Audio", "Graphics", "Controls"}; }

    /// As a frame rate.
    static constexpr int Unlimited = -1;

    static void Describe(engine::Schema<MainMenuManager>& schema);

    void StartGame();
    void ShowOptions();
    void ExitGame();
    void ShowMainMenu();
    void ShowOptionsTab(OptionsTab tab);

    void SetMasterVolume(float volume);
    void SetMusicVolume(float volume);
    void SetSFXVolume(float volume);
    void SetQuality(int index);
    void SetResolution(int index);
    void SetVSync(bool on);
    void SetFullscreen(bool on);
    void SetTargetFps(float fps);
    void SetSwipeControls(bool on);
    void SetSwipeSensitivity(float sensitivity);

private:
    void OnStart() override;
    void BindWidgets();
    static void Click();

    // MainMenuManagerOptions.cpp
    static void StoreChoice(std::string_view key, int choice);
    void BuildResolutionList();
    void BuildQualityList() const;
    void LoadAudioSettings() const;
    void LoadGraphicsSettings() const;
    void LoadControlsSettings() const;
    int StoredTargetFps() const;

    engine::Ref<engine::SceneObject> mainMenuPanel, optionsMenuPanel;
    engine::Ref<engine::SceneObject> audioSettingsPanel, graphicsSettingsPanel, controlsSettingsPanel;
    engine::Ref<engine::Button> startGameButton, optionsButton, exitButton;
    engine::Ref<engine::Button> audioTabButton, graphicsTabButton, controlsTabButton, backButton;

    engine::Ref<engine::Slider> masterVolumeSlider, musicVolumeSlider, sfxVolumeSlider, ambienceVolumeSlider;
    engine::Ref<engine::Label> masterVolumeText, musicVolumeText, sfxVolumeText, ambienceVolumeText;

    engine::Ref<engine::Dropdown> qualityDropdown, resolutionDropdown;
    engine::Ref<engine::Toggle> vsyncToggle, fullscreenToggle;
    engine::Ref<engine::Slider> targetFpsSlider;
    engine::Ref<engine::Label> targetFpsText;

    engine::Ref<engine::Toggle> swipeControlsToggle;
    engine::Ref<engine::Slider> swipeSensitivitySlider;
    engine::Ref<engine::Label> swipeSensitivityText;

    std::string gameSceneName = "GameScene";
    bool isMobileBuild = true;
    int defaultMobileTargetFps = 60;

    /// One for each option of the dropdown.
    std::vector<engine::Resolution> resolutions;
};

} // namespace game
