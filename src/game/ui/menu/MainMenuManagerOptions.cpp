/*
 * Loads, applies and stores the options of the main menu. At the start, the Build and Load methods
 * read each stored value within its permitted range, fall back to a default, and hand the result
 * to the widget and to the screen or audio manager. Later the Set methods go the other way, from
 * the widget to the system and the preferences. A key and its range must therefore agree between
 * the two directions.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/storage/Preferences.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"
#include "game/audio/AudioManager.h"
#include "game/ui/OptionalWidgets.h"
#include "game/ui/menu/MainMenuManager.h"

namespace game {
namespace {

using engine::Preferences;
using engine::Ref;
using engine::Screen;

// The names under which the options are stored: renaming one makes the values saved so far count
// as absent. The keys of the other three volumes belong to AudioManager.
constexpr std::string_view AmbienceVolumeKey = "AmbienceVolume";
constexpr std::string_view ResolutionIndexKey = "ResolutionIndex";
constexpr std::string_view QualityIndexKey = "QualityIndex";
constexpr std::string_view VSyncKey = "VSync";
constexpr std::string_view FullscreenKey = "Fullscreen";
constexpr std::string_view TargetFpsKey = "TargetFps";
constexpr std::string_view SwipeControlsKey = "SwipeControls";
constexpr std::string_view SwipeSensitivityKey = "SwipeSensitivity";

// Limits for a stored frame cap; Unlimited, being -1, is let through separately.
constexpr int LowestFps = 10;
constexpr int HighestFps = 1000;

bool StoredSwitch(std::string_view key) {
    // On unless a 0 is stored: a missing value, or one such as 2, counts as on.
    return Preferences::Get().FindInt(key, 0, 1).value_or(1) == 1;
}

// The common path of the three volume setters, which differ in the audio method, the key and the
// label. The volume is stored even without an audio manager, and 0.8 reads as 80%.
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
    // Returned even if there is no slider, so that the audio manager can still be given the stored
    // volume.
    return volume;
}

std::string FpsText(int fps) {
    return fps == MainMenuManager::Unlimited ? "Unlimited" : fmt::format("{} FPS", fps);
}

std::string SensitivityText(float sensitivity) {
    return fmt::format("{:.1f}x", sensitivity);
}

} // namespace

void MainMenuManager::StoreChoice(std::string_view key, int choice) {
    // Switches pass through here as 1 for on and 0 for off, which is what StoredSwitch reads back.
    Preferences::Get().SetInt(key, choice);
    Click();
}

void MainMenuManager::BuildResolutionList() {
    if (!resolutionDropdown) {
        return;
    }
    Screen& screen = Screen::Get();
    std::vector<std::string> texts;
    int present = 0;
    for (const engine::Resolution size : screen.SupportedResolutions()) {
        // A size that is reported twice is listed once. The sizes and the texts grow together, so
        // an index into the dropdown is also an index into resolutions.
        if (std::ranges::count(resolutions, size) == 0) {
            // Taken before the text is added, when the count of texts is the index this size will
            // get. With 1280x720, 1280x720 and 1920x1080, the last gets index 1. If no size
            // matches the present one, the index stays 0.
            present = size == screen.CurrentResolution() ? static_cast<int>(texts.size()) : present;
            resolutions.push_back(size);
            texts.push_back(fmt::format("{}x{}", size.width, size.height));
        }
    }
    const auto stored = Preferences::Get().FindInt(ResolutionIndexKey, 0, static_cast<int>(texts.size()) - 1);
    if (stored) {
        // Set directly, as the dropdown may already stand at this index and then reports no
        // change.
        screen.settings.resolution = resolutions[*stored];
    }
    resolutionDropdown->SetOptions(std::move(texts));
    // The options and resolutions must be filled by now, because SetResolution checks the index it
    // is given against resolutions.
    resolutionDropdown->SetValue(stored.value_or(present));
    resolutionDropdown->Object().SetActive(false);
}

void MainMenuManager::BuildQualityList() const {
    if (!qualityDropdown) {
        return;
    }
    Screen& screen = Screen::Get();
    const auto stored = Preferences::Get().FindInt(QualityIndexKey, 0, Screen::QualityNames.size() - 1);
    // With nothing stored, the screen is given its own present level again. The dropdown then
    // shows the level read back from the screen.
    screen.SetQualityLevel(stored.value_or(screen.QualityLevel()));
    qualityDropdown->SetOptions({Screen::QualityNames.begin(), Screen::QualityNames.end()});
    qualityDropdown->SetValue(screen.QualityLevel());
}

void MainMenuManager::LoadAudioSettings() const {
    const float master = LoadVolume(AudioManager::MasterVolumeKey, 1.0f, masterVolumeSlider);
    const float music = LoadVolume(AudioManager::MusicVolumeKey, 0.8f, musicVolumeSlider);
    const float effects = LoadVolume(AudioManager::SFXVolumeKey, 1.0f, sfxVolumeSlider);
    LoadVolume(AmbienceVolumeKey, 0.7f, ambienceVolumeSlider);
    // Told directly as well, since a slider that is missing or already at the value passes nothing
    // on.
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetMasterVolume(master);
        audio->SetMusicVolume(music);
        audio->SetSFXVolume(effects);
    }
}

void MainMenuManager::LoadGraphicsSettings() const {
    // A toggle that already shows the stored value reports no change, so the screen is told directly.
    engine::ScreenSettings& settings = Screen::Get().settings;
    // Without its toggle a switch is not loaded at all, and the screen keeps the setting it has.
    if (vsyncToggle) {
        settings.verticalSync = StoredSwitch(VSyncKey);
        vsyncToggle->SetOn(settings.verticalSync);
    }
    if (fullscreenToggle) {
        settings.fullScreen = StoredSwitch(FullscreenKey);
        fullscreenToggle->SetOn(settings.fullScreen);
    }
    if (targetFpsSlider) {
        // The cap was set at the top of OnStart. The text is written last, from the cap that holds
        // once the slider has been moved.
        targetFpsSlider->SetValue(static_cast<float>(settings.frameCap));
        SetText(targetFpsText, FpsText(settings.frameCap));
    }
}

void MainMenuManager::LoadControlsSettings() const {
    if (swipeControlsToggle) {
        swipeControlsToggle->SetOn(StoredSwitch(SwipeControlsKey));
    }
    if (engine::Slider* slider = swipeSensitivitySlider.Get()) {
        // The slider's own limits decide which stored values count; otherwise the sensitivity is
        // 1.0, shown as "1.0x".
        slider->SetValue(
            Preferences::Get().FindFloat(SwipeSensitivityKey, slider->Minimum(), slider->Maximum()).value_or(1.0f));
        SetText(swipeSensitivityText, SensitivityText(slider->Value()));
    }
}

int MainMenuManager::StoredTargetFps() const {
    const auto stored = Preferences::Get().FindInt(TargetFpsKey, Unlimited, HighestFps);
    // The range above still admits 0 to 9, which are refused here. So -1 and 10 are kept, while 5
    // or a missing value gives the default. An empty optional fails both comparisons, so it is not
    // dereferenced.
    return stored == Unlimited || stored >= LowestFps ? *stored : defaultMobileTargetFps;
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
    // An index outside the list is neither applied nor stored, nor does it click.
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
    // The slider reports a float, but the cap is a whole number: 59.6 becomes 60. Like the other
    // sliders, this one stores its value without a click.
    const int whole = engine::RoundToInt(fps);
    Screen::Get().settings.frameCap = whole;
    Preferences::Get().SetInt(TargetFpsKey, whole);
    SetText(targetFpsText, FpsText(whole));
}

void MainMenuManager::SetSwipeControls(bool on) {
    // Only stored: unlike the graphics setters, the two for the controls apply nothing here.
    StoreChoice(SwipeControlsKey, on);
}

void MainMenuManager::SetSwipeSensitivity(float sensitivity) {
    Preferences::Get().SetFloat(SwipeSensitivityKey, sensitivity);
    SetText(swipeSensitivityText, SensitivityText(sensitivity));
}

} // namespace game
