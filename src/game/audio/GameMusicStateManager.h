#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"
#include "engine/sound/SoundInstance.h"

namespace game {

class GridEnemy;

/// Its number is the stage that the music is sent.
enum class GameMusicState { FindPrey, AfterKill, Safe, Pause };

constexpr auto EnumNames(GameMusicState /*value*/) {
    return std::array{"FindPrey", "AfterKill", "Safe", "Pause"};
}

/// Decides the stage of the gameplay music from pursuit, kills and pauses, and its intensity from recent kills.
class GameMusicStateManager : public engine::Component, public engine::Singleton<GameMusicStateManager> {
public:
    static constexpr float MaxKillIntensity = 2.3f;
    static constexpr float KillIntensityDecayRate = 0.1f;
    static constexpr float IntensityUpdateInterval = 1.0f;
    static constexpr std::string_view StageParameter = "STAGE";
    static constexpr std::string_view KillIntensityParameter = "KILL INTENSITY";

    static void Describe(engine::Schema<GameMusicStateManager>& schema);

    /// The state before, and the state now.
    engine::Event<GameMusicState, GameMusicState> OnMusicStateChanged;

    GameMusicState CurrentState() const { return currentState; }
    float CurrentKillIntensity() const { return currentKillIntensity; }
    int ActivePursuers() const { return static_cast<int>(pursuingEnemies.size()); }

    void Initialize(engine::SoundInstance ostrumGamePlayInstance);
    void SetState(GameMusicState newState);
    /// Holds the decay and the check for pursuers; everything that is told to the music still acts.
    void SetUIBlocking(bool blocking);

    void RegisterPursuer(GridEnemy& enemy);
    void UnregisterPursuer(GridEnemy& enemy);
    void OnPreyDetected();
    /// With no pursuer left, the music calms down after a delay.
    void OnPreyLost();
    void ReturnToSafeState();
    /// A kill adds at least 1 to the intensity. A negative override stands for `intensityPerKill`.
    void OnKillPerformed(float intensityOverride = -1.0f);
    void OnGamePaused();
    void OnGameResumed();

    void IncreaseKillIntensity(float amount) { SetKillIntensity(currentKillIntensity + amount); }
    void SetKillIntensity(float intensity);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void HandleEnemyKilled();
    void ForgetDestroyedPursuers();
    void FollowListener() const;
    void DecayIntensity(float seconds);

    GameMusicState initialState = GameMusicState::FindPrey;
    float returnToSafeDelay = 2.0f;
    float maxAudioDistance = 50.0f;
    engine::Ref<engine::SceneObject> listenerTransform;
    float intensityPerKill = 1.0f;
    float intensityDecayDelay = 2.0f;
    bool autoDecayIntensity = true;

    engine::SoundInstance ostrumGamePlay;
    GameMusicState currentState = GameMusicState::FindPrey;
    GameMusicState previousState = GameMusicState::FindPrey;
    float currentKillIntensity = 0.0f;
    float timeSinceLastIntensityUpdate = 0.0f;
    float timeSinceLastKill = 0.0f;
    bool isInitialized = false;
    bool isUIBlocking = false;
    std::vector<engine::Ref<GridEnemy>> pursuingEnemies;
    int totalKills = 0;
};

} // namespace game
