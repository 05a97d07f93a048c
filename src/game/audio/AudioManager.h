#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/scene/Singleton.h"
#include "engine/sound/SoundBus.h"
#include "engine/sound/SoundInstance.h"
#include "game/audio/ButtonSoundType.h"
#include "game/audio/SoundEvents.h"

namespace game {

class GameMusicStateManager;

/// The scene's sound: the three volumes, one instance for each entry of the catalogue, and the way to the music.
/// A named play restarts the entry's one instance, so it cuts off its own last sound.
class AudioManager : public engine::Component, public engine::Singleton<AudioManager> {
public:
    enum class Channel { Master, Music, SFX };
    friend constexpr auto EnumNames(Channel /*channel*/) { return std::array{"Master", "Music", "SFX"}; }

    static constexpr std::string_view MasterVolumeKey = "MasterVolume";
    static constexpr std::string_view MusicVolumeKey = "MusicVolume";
    static constexpr std::string_view SFXVolumeKey = "SFXVolume";

    static void Describe(engine::Schema<AudioManager>& schema);

    // Each volume begins as the stored preference, if that is valid.
    // It is kept within 0 … 1, and reaches its bus with the next frame.

    float Volume(Channel channel) const;
    void SetVolume(Channel channel, float volume);
    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float volume) { SetVolume(Channel::Master, volume); }
    float MusicVolume() const { return musicVolume; }
    void SetMusicVolume(float volume) { SetVolume(Channel::Music, volume); }
    float SFXVolume() const { return sfxVolume; }
    void SetSFXVolume(float volume) { SetVolume(Channel::SFX, volume); }
    /// Makes the three volumes the stored preferences.
    void StoreVolumes() const;

    GameMusicStateManager* MusicStateManager() const { return musicStateManager.Get(); }
    /// Not valid before the manager has started.
    engine::SoundInstance InstanceOf(SoundEvents::Entry entry) const { return entryInstances[entry]; }

    /// The instance is stopped and released with the manager at the latest.
    engine::SoundInstance CreateInstance(const engine::SoundEvent& eventReference);
    void PlayOneShot(const engine::SoundEvent& sound, glm::vec3 worldPos) const;

    void PlayButtonSound(glm::vec3 position, ButtonSoundType type);
    void PlayFootstepSound(glm::vec3 position) { PlayAt(SoundEvents::monsterFootsteps, position); }
    void StartGasLeak(glm::vec3 position);
    /// The hiss dies away, but its instance plays on.
    void StopGasLeak();
    void PlayWaitSound() { PlaySound(SoundEvents::waitClock, {}); }

    void PlayButtonClick() { Play(SoundEvents::buttonClick); }
    void PlayButtonClickBack() { Play(SoundEvents::buttonClickBack); }
    void PlayButtonBlocked() { Play(SoundEvents::buttonBlocked); }
    void PlayButtonPause() { Play(SoundEvents::buttonPause); }
    void PlayGameOverScreen() { Play(SoundEvents::gameOverScreen); }
    void PlayMainMenuUiLoading() { Play(SoundEvents::mainMenuUiLoading); }
    void PlayAfterUiEvolution() { Play(SoundEvents::afterUiEvolution); }
    void PlayButtonChooseEvolution() { Play(SoundEvents::buttonChooseEvolution); }
    void PlayButtonStartGame() { Play(SoundEvents::buttonStartGame); }
    void PlayEvolutionAnimation() { Play(SoundEvents::evolutionAnimation); }
    void StartMainMenuMusic() { Play(SoundEvents::mainMenuMusic); }
    void StopMainMenuMusic();

    void SetAmbienceWarehouseParameter(std::string_view parameterName, float parameterValue);
    void SetAmbienceCorridorParameter(std::string_view parameterName, float parameterValue);
    void SetVentAmbienceParameter(std::string_view parameterName, float parameterValue);
    void SetMonsterFootsteps(std::string_view parameterName, float parameterValue);
    void SetMainMenuMusic(std::string_view parameterName, float parameterValue);
    void SetMainMenuMusic(float toStartButton);
    void SetNpcChoke(float chokeType);
    void SetOstrumGamePlayEndExitQuit(float value);
    void SetOstrumGamePlayKillIntensity(float intensity);
    void SetOstrumGamePlayStage(float stageIndex);

    // Notices for the music.

    void NotifyPreyDetected();
    void NotifyPreyLost();
    void NotifyKillPerformed(float intensityOverride = -1.0f);
    void NotifyGamePaused();
    void NotifyGameResumed();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void InitializeInstances(const SoundEvents& catalogue);
    void InitializeMusicStateManager();
    void ApplyVolumes() const;
    void Play(SoundEvents::Entry entry) const { InstanceOf(entry).Start(); }
    void PlayAt(SoundEvents::Entry entry, glm::vec3 position) const;
    static float AudioManager::*FieldOf(Channel channel);

    float masterVolume = 1.0f;
    float musicVolume = 1.0f;
    float sfxVolume = 1.0f;
    engine::SoundBus masterBus;
    engine::SoundBus musicBus;
    engine::SoundBus sfxBus;
    std::vector<engine::SoundInstance> eventInstances;
    std::array<engine::SoundInstance, SoundEvents::EntryCount> entryInstances;
    engine::Ref<GameMusicStateManager> musicStateManager;
};

} // namespace game
