/*
 * Owns the game's long-lived sound instances and the three volumes. `OnCreate` loads the stored
 * volumes and fetches the buses; `OnStart` creates one instance for each catalogue entry, starts
 * the ambience and the music, and then hands the `ostrumGamePlay` instance to a
 * `GameMusicStateManager`. From then on other code plays sounds or sets their parameters through
 * the methods here, and calls about the music's state go on to that manager. The volumes are
 * pushed to the buses every frame, and `OnDestroy` stops and releases the instances.
 */
#include "game/audio/AudioManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/storage/Preferences.h"
#include "game/audio/GameMusicStateManager.h"

namespace game {
namespace {

constexpr std::string_view GasRelease = "gasRelease";

float StoredVolume(std::string_view key, float fallback) {
    // The fallback is the value set on the component, used when no stored value is found.
    return engine::Preferences::Get().FindFloat(key, 0.0f, 1.0f).value_or(fallback);
}

} // namespace

ENGINE_COMPONENT(AudioManager);

void AudioManager::Describe(engine::Schema<AudioManager>& schema) {
    // The instances have to exist when other components start: a gas pipe may hiss from the first frame.
    schema.ExecutionOrder(-1);
    schema.Setting("masterVolume", &AudioManager::masterVolume).Between(0.0f, 1.0f);
    schema.Setting("musicVolume", &AudioManager::musicVolume).Between(0.0f, 1.0f);
    schema.Setting("sfxVolume", &AudioManager::sfxVolume).Between(0.0f, 1.0f);

    schema.Action("PlayWaitSound", &AudioManager::PlayWaitSound);
    schema.Action("PlayButtonClick", &AudioManager::PlayButtonClick);
    schema.Action("PlayButtonClickBack", &AudioManager::PlayButtonClickBack);
    schema.Action("PlayButtonBlocked", &AudioManager::PlayButtonBlocked);
    schema.Action("PlayButtonPause", &AudioManager::PlayButtonPause);
    schema.Action("PlayGameOverScreen", &AudioManager::PlayGameOverScreen);
    schema.Action("PlayMainMenuUiLoading", &AudioManager::PlayMainMenuUiLoading);
    schema.Action("PlayAfterUiEvolution", &AudioManager::PlayAfterUiEvolution);
    schema.Action("PlayButtonChooseEvolution", &AudioManager::PlayButtonChooseEvolution);
    schema.Action("PlayButtonStartGame", &AudioManager::PlayButtonStartGame);
    schema.Action("PlayEvolutionAnimation", &AudioManager::PlayEvolutionAnimation);
    schema.Action("StartMainMenuMusic", &AudioManager::StartMainMenuMusic);
    schema.Action("StopMainMenuMusic", &AudioManager::StopMainMenuMusic);
    // The cast picks the overload that takes one number; the name alone would be ambiguous.
    schema.Action("SetMainMenuMusic", static_cast<void (AudioManager::*)(float)>(&AudioManager::SetMainMenuMusic));
    schema.Action("SetNpcChoke", &AudioManager::SetNpcChoke);
    schema.Action("SetOstrumGamePlayEndExitQuit", &AudioManager::SetOstrumGamePlayEndExitQuit);
    schema.Action("SetOstrumGamePlayKillIntensity", &AudioManager::SetOstrumGamePlayKillIntensity);
    schema.Action("SetOstrumGamePlayStage", &AudioManager::SetOstrumGamePlayStage);
}

float AudioManager::Volume(Channel channel) const {
    return this->*FieldOf(channel);
}

void AudioManager::SetVolume(Channel channel, float volume) {
    // Out-of-range input is clamped, so 1.3 is kept as 1. The bus gets it on the next
    // `ApplyVolumes`, and it outlasts the session only after `StoreVolumes`.
    this->*FieldOf(channel) = std::clamp(volume, 0.0f, 1.0f);
}

void AudioManager::StoreVolumes() const {
    engine::Preferences& preferences = engine::Preferences::Get();
    preferences.SetFloat(MasterVolumeKey, masterVolume);
    preferences.SetFloat(MusicVolumeKey, musicVolume);
    preferences.SetFloat(SFXVolumeKey, sfxVolume);
}

engine::SoundInstance AudioManager::CreateInstance(const engine::SoundEvent& eventReference) {
    // The list keeps a handle to each instance so that `OnDestroy` can release it; callers should
    // not release theirs.
    return eventInstances.emplace_back(engine::SoundInstance::Create(eventReference));
}

void AudioManager::PlayOneShot(const engine::SoundEvent& sound, glm::vec3 worldPos) const {
    // Such a sound is not entered in `eventInstances`, so `OnDestroy` does not stop it.
    engine::SoundInstance::PlayOneShot(sound, worldPos);
}

void AudioManager::PlayButtonSound(glm::vec3 position, ButtonSoundType type) {
    switch (type) {
    case ButtonSoundType::ValveSwitch: return PlayAt(SoundEvents::valveSwitch, position);
    case ButtonSoundType::DoorSwitch: return PlayAt(SoundEvents::doorSwitch, position);
    // Every type without a case of its own sounds like an electric switch.
    default: return PlayAt(SoundEvents::electricSwitch, position);
    }
}

void AudioManager::StartGasLeak(glm::vec3 position) {
    // Undoes the 1 that `StopGasLeak` leaves behind, before the sound starts again.
    InstanceOf(SoundEvents::gasLeak).SetParameter(GasRelease, 0.0f);
    PlayAt(SoundEvents::gasLeak, position);
}

void AudioManager::StopGasLeak() {
    // Only the parameter changes; the instance is not stopped here.
    InstanceOf(SoundEvents::gasLeak).SetParameter(GasRelease, 1.0f);
}

void AudioManager::StopMainMenuMusic() {
    InstanceOf(SoundEvents::mainMenuMusic).Stop(engine::Fade::Yes);
}

void AudioManager::SetAmbienceWarehouseParameter(std::string_view parameterName, float parameterValue) {
    InstanceOf(SoundEvents::ambienceWarehouse).SetParameter(parameterName, parameterValue);
}

void AudioManager::SetAmbienceCorridorParameter(std::string_view parameterName, float parameterValue) {
    InstanceOf(SoundEvents::ambienceCorridor).SetParameter(parameterName, parameterValue);
}

void AudioManager::SetVentAmbienceParameter(std::string_view parameterName, float parameterValue) {
    InstanceOf(SoundEvents::ventAmbience).SetParameter(parameterName, parameterValue);
}

void AudioManager::SetMonsterFootsteps(std::string_view parameterName, float parameterValue) {
    InstanceOf(SoundEvents::monsterFootsteps).SetParameter(parameterName, parameterValue);
}

void AudioManager::SetMainMenuMusic(std::string_view parameterName, float parameterValue) {
    InstanceOf(SoundEvents::mainMenuMusic).SetParameter(parameterName, parameterValue);
}

void AudioManager::SetMainMenuMusic(float toStartButton) {
    SetMainMenuMusic("toStartButton", toStartButton);
}

void AudioManager::SetNpcChoke(float chokeType) {
    InstanceOf(SoundEvents::npcChoke).SetParameter("chokeType", chokeType);
}

void AudioManager::SetOstrumGamePlayEndExitQuit(float value) {
    InstanceOf(SoundEvents::ostrumGamePlay).SetParameter("ENDEXITQUIT", value);
}

void AudioManager::SetOstrumGamePlayKillIntensity(float intensity) {
    // The manager gets the raw value; without one the parameter is set directly, clamped to 0 up
    // to `MaxKillIntensity`.
    if (musicStateManager) {
        musicStateManager->SetKillIntensity(intensity);
    } else {
        InstanceOf(SoundEvents::ostrumGamePlay)
            .SetParameter(GameMusicStateManager::KillIntensityParameter,
                          std::clamp(intensity, 0.0f, GameMusicStateManager::MaxKillIntensity));
    }
}

void AudioManager::SetOstrumGamePlayStage(float stageIndex) {
    if (musicStateManager) {
        // Clamped before the cast, so that a number outside the enum cannot become a state. The
        // cast drops the fraction: 1.9 becomes state 1. `Pause` must stay the highest state for
        // this bound to hold.
        const float known = std::clamp(stageIndex, 0.0f, static_cast<float>(GameMusicState::Pause));
        musicStateManager->SetState(static_cast<GameMusicState>(known));
    } else {
        InstanceOf(SoundEvents::ostrumGamePlay).SetParameter(GameMusicStateManager::StageParameter, stageIndex);
    }
}

void AudioManager::NotifyPreyDetected() {
    // Until `OnStart` has set the manager, this and the other notifications have no effect.
    if (musicStateManager) {
        musicStateManager->OnPreyDetected();
    }
}

void AudioManager::NotifyPreyLost() {
    if (musicStateManager) {
        musicStateManager->OnPreyLost();
    }
}

void AudioManager::NotifyKillPerformed(float intensityOverride) {
    if (musicStateManager) {
        musicStateManager->OnKillPerformed(intensityOverride);
    }
}

void AudioManager::NotifyGamePaused() {
    if (musicStateManager) {
        musicStateManager->OnGamePaused();
    }
}

void AudioManager::NotifyGameResumed() {
    if (musicStateManager) {
        musicStateManager->OnGameResumed();
    }
}

void AudioManager::OnCreate() {
    if (!ClaimInstance()) {
        engine::Log::Warning("Multiple instances of AudioManager detected! There should only be one AudioManager. "
                             "Destroying duplicate.");
        // Returns before volumes and buses are set up: only the instance that made the claim goes
        // on.
        return;
    }
    masterVolume = StoredVolume(MasterVolumeKey, masterVolume);
    musicVolume = StoredVolume(MusicVolumeKey, musicVolume);
    sfxVolume = StoredVolume(SFXVolumeKey, sfxVolume);
    masterBus = engine::SoundBus{"bus:/"};
    musicBus = engine::SoundBus{"bus:/Music"};
    sfxBus = engine::SoundBus{"bus:/SFX"};
    // Applied here so that the levels hold before the first sound starts in `OnStart`.
    ApplyVolumes();
}

void AudioManager::OnStart() {
    if (const SoundEvents* catalogue = SoundEvents::Instance()) {
        InitializeInstances(*catalogue);
    } else {
        engine::Log::Error("[AudioManager] The scene has no SoundEvents catalogue, so nothing will be heard.");
    }
    // Comes after the instances are created, because the manager is given the one for
    // `ostrumGamePlay`. It also runs when there is no catalogue.
    InitializeMusicStateManager();
}

void AudioManager::OnFrame() {
    // Repeating this each frame lets a change to a volume field take effect without a separate
    // call.
    ApplyVolumes();
}

void AudioManager::OnDestroy() {
    for (const engine::SoundInstance instance : eventInstances) {
        // No fade, because the instance is released right after.
        instance.Stop(engine::Fade::No);
        instance.Release();
    }
}

void AudioManager::InitializeInstances(const SoundEvents& catalogue) {
    // The index doubles as the catalogue entry, so the array's slots follow the order of
    // `SoundEvents::Entry`.
    for (std::size_t entry = 0; entry < entryInstances.size(); ++entry) {
        entryInstances[entry] = CreateInstance(catalogue.Get(static_cast<SoundEvents::Entry>(entry)));
    }
    // These sounds start with the scene; the others wait for a call.
    for (const SoundEvents::Entry entry :
         {SoundEvents::ambienceWarehouse, SoundEvents::ambienceCorridor, SoundEvents::ventAmbience,
          SoundEvents::mainMenuMusic, SoundEvents::ostrumGamePlay}) {
        Play(entry);
    }
}

void AudioManager::InitializeMusicStateManager() {
    engine::Scene& scene = engine::Scene::Get();
    // A manager already in the scene is preferred; one is created only if none is found.
    musicStateManager = scene.First<GameMusicStateManager>();
    if (!musicStateManager) {
        musicStateManager = &scene.Create("GameMusicStateManager").Add<GameMusicStateManager>();
    }
    musicStateManager->Initialize(InstanceOf(SoundEvents::ostrumGamePlay));
}

void AudioManager::ApplyVolumes() const {
    masterBus.SetVolume(masterVolume);
    musicBus.SetVolume(musicVolume);
    sfxBus.SetVolume(sfxVolume);
}

void AudioManager::PlayAt(SoundEvents::Entry entry, glm::vec3 position) const {
    // Placed before it starts, so that it does not begin at the position of an earlier call.
    InstanceOf(entry).SetPosition(position);
    Play(entry);
}

float AudioManager::*AudioManager::FieldOf(Channel channel) {
    // The order has to match `Channel`. `at` throws for a value beyond the array, and the member
    // pointer lets `Volume` and `SetVolume` share this one mapping.
    constexpr std::array Fields{&AudioManager::masterVolume, &AudioManager::musicVolume, &AudioManager::sfxVolume};
    return Fields.at(static_cast<std::size_t>(channel));
}

} // namespace game
