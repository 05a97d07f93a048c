#include "game/ui/menu/MainMenuManager.h"

#include <algorithm>
#include <tuple>

#include <fmt/core.h>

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

using engine::Preferences;
using engine::Ref;
using engine::Screen;

constexpr std::string_view AmbienceVolumeKey = "AmbienceVolume";
constexpr std::string_view ResolutionIndexKey = "ResolutionIndex";
constexpr std::string_view QualityIndexKey = "QualityIndex";
constexpr std::string_view VSyncKey = "VSync";
constexpr std::string_view FullscreenKey = "Fullscreen";
constexpr std::string_view TargetFpsKey = "TargetFps";
constexpr std::string_view SwipeControlsKey = "SwipeControls";
constexpr std::string_view SwipeSensitivityKey = "SwipeSensitivity";

constexpr int Unlimited = -1;
constexpr int LowestFps = 10;
constexpr int HighestFps = 1000;

void Click() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayButtonClick();
    }
}

void StoreChoice(std::string_view key, int choice) {
    Preferences::Get().SetInt(key, choice);
    Click();
}

bool StoredSwitch(std::string_view key) {
    return Preferences::Get().FindInt(key, 0, 1).value_or(1) == 1;
}

void ChangeVolume(void (AudioManager::*apply)(float), std::string_view key, const Ref<engine::Label>& text,
                  float volume) {
    if (AudioManager* audio = AudioManager::Instance()) {
        (audio->*apply)(volume);
    }
    Preferences::Get().SetFloat(key, volume);
    SetText(text, fmt::format("{}%", engine::RoundToInt(volume * 100.0f)));
}

float LoadVolume(std::string_view key, float fallback, const Ref<engine::Slider>& slider) {
    const float volume = Preferences::Get().FindFloat(key, 0.0f, 1.0f).value_or(fallback);
    if (slider) {
        slider->SetValue(volume);
    }
    return volume;
}

std::string FpsText(int fps) {
    return fps == Unlimited ? "Unlimited" : fmt::format("{} FPS", fps);
}

std::string SensitivityText(float sensitivity) {
    return fmt::format("{:.1f}x", sensitivity);
}

} // namespace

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
    schema.Setting("gameSceneName", &MainMenuManager::gameSceneName);
    schema.Setting("isMobileBuild", &MainMenuManager::isMobileBuild);
    schema.Setting("defaultMobileTargetFps", &MainMenuManager::defaultMobileTargetFps).AtLeast(Unlimited);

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
    Screen::Get().settings.frameCap = StoredTargetFps();
    Screen::Get().settings.neverSleeps = true;
    BindWidgets();
    BuildResolutionList();
    BuildQualityList();
    LoadAudioSettings();
    LoadGraphicsSettings();
    LoadControlsSettings();
    ShowMainMenu();
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->StartMainMenuMusic();
    }
}

void MainMenuManager::BindWidgets() {
    ListenToClick(startGameButton, this, &MainMenuManager::StartGame);
    ListenToClick(optionsButton, this, &MainMenuManager::ShowOptions);
    ListenToClick(exitButton, this, &MainMenuManager::ExitGame);
    ListenToClick(audioTabButton, this, [this] { ShowOptionsTab(OptionsTab::Audio); });
    ListenToClick(graphicsTabButton, this, [this] { ShowOptionsTab(OptionsTab::Graphics); });
    ListenToClick(controlsTabButton, this, [this] { ShowOptionsTab(OptionsTab::Controls); });
    ListenToClick(backButton, this, &MainMenuManager::ShowMainMenu);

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

void MainMenuManager::BuildResolutionList() {
    if (!resolutionDropdown) {
        return;
    }
    Screen& screen = Screen::Get();
    std::vector<std::string> texts;
    int present = 0;
    for (const engine::Resolution size : screen.SupportedResolutions()) {
        if (std::ranges::count(resolutions, size) == 0) {
            present = size == screen.CurrentResolution() ? static_cast<int>(texts.size()) : present;
            resolutions.push_back(size);
            texts.push_back(fmt::format("{}x{}", size.width, size.height));
        }
    }
    const auto stored = Preferences::Get().FindInt(ResolutionIndexKey, 0, static_cast<int>(texts.size()) - 1);
    if (stored) {
        screen.settings.resolution = resolutions[*stored];
    }
    resolutionDropdown->SetOptions(std::move(texts));
    resolutionDropdown->SetValue(stored.value_or(present));
    resolutionDropdown->Object().SetActive(false);
}

void MainMenuManager::BuildQualityList() const {
    if (!qualityDropdown) {
        return;
    }
    Screen& screen = Screen::Get();
    const auto stored = Preferences::Get().FindInt(QualityIndexKey, 0, Screen::QualityNames.size() - 1);
    screen.SetQualityLevel(stored.value_or(screen.QualityLevel()));
    qualityDropdown->SetOptions({Screen::QualityNames.begin(), Screen::QualityNames.end()});
    qualityDropdown->SetValue(screen.QualityLevel());
}

void MainMenuManager::LoadAudioSettings() const {
    const float master = LoadVolume(AudioManager::MasterVolumeKey, 1.0f, masterVolumeSlider);
    const float music = LoadVolume(AudioManager::MusicVolumeKey, 0.8f, musicVolumeSlider);
    const float effects = LoadVolume(AudioManager::SFXVolumeKey, 1.0f, sfxVolumeSlider);
    LoadVolume(AmbienceVolumeKey, 0.7f, ambienceVolumeSlider);
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetMasterVolume(master);
        audio->SetMusicVolume(music);
        audio->SetSFXVolume(effects);
    }
}

void MainMenuManager::LoadGraphicsSettings() const {
    // A toggle that already shows the stored value reports no change, so the screen is told directly.
    engine::ScreenSettings& settings = Screen::Get().settings;
    if (vsyncToggle) {
        settings.verticalSync = StoredSwitch(VSyncKey);
        vsyncToggle->SetOn(settings.verticalSync);
    }
    if (fullscreenToggle) {
        settings.fullScreen = StoredSwitch(FullscreenKey);
        fullscreenToggle->SetOn(settings.fullScreen);
    }
    if (targetFpsSlider) {
        targetFpsSlider->SetValue(static_cast<float>(settings.frameCap));
        SetText(targetFpsText, FpsText(settings.frameCap));
    }
}

void MainMenuManager::LoadControlsSettings() const {
    if (swipeControlsToggle) {
        swipeControlsToggle->SetOn(StoredSwitch(SwipeControlsKey));
    }
    if (engine::Slider* slider = swipeSensitivitySlider.Get()) {
        slider->SetValue(
            Preferences::Get().FindFloat(SwipeSensitivityKey, slider->Minimum(), slider->Maximum()).value_or(1.0f));
        SetText(swipeSensitivityText, SensitivityText(slider->Value()));
    }
}

int MainMenuManager::StoredTargetFps() const {
    const auto stored = Preferences::Get().FindInt(TargetFpsKey, Unlimited, HighestFps);
    return stored == Unlimited || stored >= LowestFps ? *stored : defaultMobileTargetFps;
}

void MainMenuManager::StartGame() {
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayButtonStartGame();
        audio->StopMainMenuMusic();
    }
    Preferences::Get().Save();
    engine::SceneDirector::Get().RequestLoad(gameSceneName);
}

void MainMenuManager::ShowOptions() {
    SetActive(mainMenuPanel, false);
    SetActive(optionsMenuPanel, true);
    ShowOptionsTab(OptionsTab::Audio);
    Click();
}

void MainMenuManager::ExitGame() {
    Click();
    Preferences::Get().Save();
    engine::SceneDirector::Get().Quit();
}

void MainMenuManager::ShowMainMenu() {
    SetActive(mainMenuPanel, true);
    SetActive(optionsMenuPanel, false);
    Click();
}

void MainMenuManager::ShowOptionsTab(OptionsTab tab) {
    for (const auto& [own, panel, button] : {std::tuple{OptionsTab::Audio, audioSettingsPanel, audioTabButton},
                                             {OptionsTab::Graphics, graphicsSettingsPanel, graphicsTabButton},
                                             {OptionsTab::Controls, controlsSettingsPanel, controlsTabButton}}) {
        SetActive(panel, own == tab);
        if (button) {
            engine::ControlColors colors = button->Colors();
            colors.normal = own == tab ? colors.selected : engine::Color{1.0f};
            button->SetColors(colors);
        }
    }
    Click();
}

void MainMenuManager::SetMasterVolume(float volume) {
    ChangeVolume(&AudioManager::SetMasterVolume, AudioManager::MasterVolumeKey, masterVolumeText, volume);
}

void MainMenuManager::SetMusicVolume(float volume) {
    ChangeVolume(&AudioManager::SetMusicVolume, AudioManager::MusicVolumeKey, musicVolumeText, volume);
}

void MainMenuManager::SetSFXVolume(float volume) {
    ChangeVolume(&AudioManager::SetSFXVolume, AudioManager::SFXVolumeKey, sfxVolumeText, volume);
}

void MainMenuManager::SetQuality(int index) {
    Screen::Get().SetQualityLevel(index);
    StoreChoice(QualityIndexKey, index);
}

void MainMenuManager::SetResolution(int index) {
    if (index >= 0 && index < std::ssize(resolutions)) {
        Screen::Get().settings.resolution = resolutions[index];
        StoreChoice(ResolutionIndexKey, index);
    }
}

void MainMenuManager::SetVSync(bool on) {
    Screen::Get().settings.verticalSync = on;
    StoreChoice(VSyncKey, on);
}

void MainMenuManager::SetFullscreen(bool on) {
    Screen::Get().settings.fullScreen = on;
    StoreChoice(FullscreenKey, on);
}

void MainMenuManager::SetTargetFps(float fps) {
    const int whole = engine::RoundToInt(fps);
    Screen::Get().settings.frameCap = whole;
    Preferences::Get().SetInt(TargetFpsKey, whole);
    SetText(targetFpsText, FpsText(whole));
}

void MainMenuManager::SetSwipeControls(bool on) {
    StoreChoice(SwipeControlsKey, on);
}

void MainMenuManager::SetSwipeSensitivity(float sensitivity) {
    Preferences::Get().SetFloat(SwipeSensitivityKey, sensitivity);
    SetText(swipeSensitivityText, SensitivityText(sensitivity));
}

} // namespace game
