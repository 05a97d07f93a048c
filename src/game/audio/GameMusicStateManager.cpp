/*
 * Turns pursuit, kills and pauses into two parameters of one sound instance, the stage and the
 * kill intensity. Events subscribed in OnStart feed a list of pursuers and a kill handler, and
 * both work through SetState, the one place that changes currentState. Initialize has to hand over
 * the instance first, as SetState refuses to act until then. Calming down waits for a named
 * delayed call, while OnFrame drops destroyed pursuers, moves the sound, lets the intensity decay
 * and switches to AfterKill when a pursuer is found.
 */
#include "game/audio/GameMusicStateManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Schema.h"
#include "game/crew/GridEnemy.h"
#include "game/interaction/ButtonInteractable.h"
#include "game/player/GridCharacterController.h"

namespace game {
namespace {

using engine::NameOf;
using engine::Tint;

constexpr engine::LogChannel Log{"GameMusicStateManager"};
constexpr std::string_view ReturnCall = "ReturnToSafeState";

} // namespace

ENGINE_COMPONENT(GameMusicStateManager);

void GameMusicStateManager::Describe(engine::Schema<GameMusicStateManager>& schema) {
    schema.Setting("initialState", &GameMusicStateManager::initialState);
    schema.Setting("returnToSafeDelay", &GameMusicStateManager::returnToSafeDelay).AtLeast(0.0f);
    schema.Setting("maxAudioDistance", &GameMusicStateManager::maxAudioDistance);
    schema.Setting("listenerTransform", &GameMusicStateManager::listenerTransform);
    schema.Setting("intensityPerKill", &GameMusicStateManager::intensityPerKill);
    schema.Setting("intensityDecayDelay", &GameMusicStateManager::intensityDecayDelay).AtLeast(0.0f);
    schema.Setting("autoDecayIntensity", &GameMusicStateManager::autoDecayIntensity);
}

void GameMusicStateManager::Initialize(engine::SoundInstance ostrumGamePlayInstance) {
    ostrumGamePlay = ostrumGamePlayInstance;
    // Has to come before SetState, which would otherwise only warn and return.
    isInitialized = true;
    FollowListener();
    SetState(initialState);
    Log.Info(Tint::Plain, "Initialized with state: {}", NameOf(initialState));
}

void GameMusicStateManager::SetState(GameMusicState newState) {
    if (!isInitialized) {
        Log.Warning(Tint::Plain, "Cannot set state - not initialized.");
        return;
    }
    if (newState == currentState) {
        return;
    }
    previousState = currentState;
    currentState = newState;
    // The number sent is the enumerator's position: FindPrey 0, AfterKill 1, Safe 2, Pause 3.
    // Reordering the enum therefore changes what the music is told. Both state fields are already
    // updated when the event is raised, so a listener that asks CurrentState() gets the new state.
    ostrumGamePlay.SetParameter(StageParameter, static_cast<float>(currentState));
    OnMusicStateChanged.Raise(previousState, currentState);
    Log.Info(Tint::Plain, "State changed: {} -> {} (Pursuers: {}, Intensity: {:.2f})", NameOf(previousState),
             NameOf(currentState), ActivePursuers(), currentKillIntensity);
}

void GameMusicStateManager::SetUIBlocking(bool blocking) {
    isUIBlocking = blocking;
    Log.Info(Tint::Plain, "UI blocking: {}", blocking);
}

void GameMusicStateManager::RegisterPursuer(GridEnemy& enemy) {
    // An enemy may report more than once; one entry for each keeps ActivePursuers() a count of
    // enemies.
    if (std::find(pursuingEnemies.begin(), pursuingEnemies.end(), &enemy) != pursuingEnemies.end()) {
        return;
    }
    pursuingEnemies.emplace_back(&enemy);
    OnPreyDetected();
    Log.Info(Tint::Plain, "Enemy {} started pursuing (Total pursuers: {})", enemy.Object().Name(), ActivePursuers());
}

void GameMusicStateManager::UnregisterPursuer(GridEnemy& enemy) {
    if (std::erase(pursuingEnemies, &enemy) > 0) {
        Log.Info(Tint::Plain, "Enemy {} stopped pursuing (Total pursuers: {})", enemy.Object().Name(),
                 ActivePursuers());
        // Comes after the removal, because OnPreyLost does nothing while the list still holds
        // anyone.
        OnPreyLost();
    }
}

void GameMusicStateManager::OnPreyDetected() {
    // Acts only from Safe. From FindPrey, OnFrame makes the switch once the pursuer is in the
    // list.
    if (currentState == GameMusicState::Safe) {
        SetState(GameMusicState::AfterKill);
    }
}

void GameMusicStateManager::OnPreyLost() {
    if (currentState == GameMusicState::Pause || currentState == GameMusicState::Safe || !pursuingEnemies.empty()) {
        return;
    }
    // Cancelling first restarts the wait. With a delay of 2 s, if the last pursuer is lost at 0 s
    // and another has come and gone by 1.5 s, the one return is due at 3.5 s.
    CancelCalls(ReturnCall);
    CallLater(ReturnCall, returnToSafeDelay, [this] { ReturnToSafeState(); });
}

void GameMusicStateManager::ReturnToSafeState() {
    if (currentState == GameMusicState::Pause) {
        return;
    }
    // A pursuer may have joined during the delay, so the list is read again. Despite the method's
    // name, calm leads to FindPrey and not to Safe.
    const bool isCalm = pursuingEnemies.empty();
    SetState(isCalm ? GameMusicState::FindPrey : GameMusicState::AfterKill);
    Log.Info(Tint::Plain, "{}", isCalm ? "No pursuer is left" : "The pursuit goes on");
}

void GameMusicStateManager::OnKillPerformed(float intensityOverride) {
    if (currentState == GameMusicState::Pause) {
        return;
    }
    SetState(GameMusicState::AfterKill);
    timeSinceLastKill = 0.0f;
    ++totalKills;
    const float amount = intensityOverride >= 0.0f ? intensityOverride : intensityPerKill;
    // Zero is a real override; only a negative one falls back to intensityPerKill. In AfterKill
    // the amount is then raised to at least 1, so 0.4 adds 1 and 1.5 adds 1.5.
    IncreaseKillIntensity(currentState == GameMusicState::AfterKill ? std::max(amount, 1.0f) : amount);
    Log.Info(Tint::Plain, "Kill performed! Intensity set to {:.2f} (Total kills: {})", currentKillIntensity,
             totalKills);
}

void GameMusicStateManager::OnGamePaused() {
    previousState = currentState;
    SetState(GameMusicState::Pause);
}

void GameMusicStateManager::OnGameResumed() {
    if (currentState == GameMusicState::Pause) {
        // A second pause without a resume leaves Pause in previousState; the fallback to FindPrey
        // lets the music leave the pause even then.
        SetState(previousState == GameMusicState::Pause ? GameMusicState::FindPrey : previousState);
    }
}

void GameMusicStateManager::SetKillIntensity(float intensity) {
    // An intensity of 1.5 plus a kill of 1 would be 2.5 and is held at 2.3.
    currentKillIntensity = std::clamp(intensity, 0.0f, MaxKillIntensity);
    ostrumGamePlay.SetParameter(KillIntensityParameter, currentKillIntensity);
}

void GameMusicStateManager::OnCreate() {
    if (!ClaimInstance()) {
        Log.Warning(Tint::Plain, "Multiple instances detected. Destroying duplicate.");
    }
}

void GameMusicStateManager::OnStart() {
    if (const auto* player = GridCharacterController::Instance(); player && !listenerTransform) {
        listenerTransform = &player->Object();
    }
    GridEnemy::OnPlayerDetected.Add(this, &GameMusicStateManager::RegisterPursuer);
    GridEnemy::OnPlayerLost.Add(this, &GameMusicStateManager::UnregisterPursuer);
    ButtonInteractable::OnEnemyKilled.Add(this, &GameMusicStateManager::HandleEnemyKilled);
}

void GameMusicStateManager::OnFrame() {
    // Done before the early return, so that destroyed enemies leave the list even while the UI
    // blocks.
    ForgetDestroyedPursuers();
    if (!isInitialized || isUIBlocking) {
        return;
    }
    FollowListener();
    if (autoDecayIntensity && currentKillIntensity > 0.0f) {
        DecayIntensity(engine::Clock::Get().Delta());
    }
    if (currentState == GameMusicState::FindPrey && !pursuingEnemies.empty()) {
        SetState(GameMusicState::AfterKill);
    }
}

void GameMusicStateManager::HandleEnemyKilled() {
    OnKillPerformed(1.0f);
    Log.Info(Tint::Plain, "Enemy killed! State: {}, Intensity: {:.2f}", NameOf(currentState), currentKillIntensity);
}

// One that dies says that it has lost the player; one that is destroyed says nothing.
void GameMusicStateManager::ForgetDestroyedPursuers() {
    if (std::erase_if(pursuingEnemies, [](const auto& enemy) { return !enemy; }) > 0) {
        OnPreyLost();
    }
}

void GameMusicStateManager::FollowListener() const {
    if (listenerTransform) {
        ostrumGamePlay.SetPosition(listenerTransform->Position());
    }
}

// Nothing falls until intensityDecayDelay has passed since the last kill; a second timer then
// spaces the steps. With the defaults, a first kill that brings 1.0 begins to fade after about 3 s
// and is back at zero after ten steps of 0.1.
void GameMusicStateManager::DecayIntensity(float seconds) {
    timeSinceLastKill += seconds;
    if (timeSinceLastKill < intensityDecayDelay) {
        return;
    }
    timeSinceLastIntensityUpdate += seconds;
    if (timeSinceLastIntensityUpdate < IntensityUpdateInterval) {
        return;
    }
    timeSinceLastIntensityUpdate = 0.0f;

    // Tenths do not add up exactly, and what they leave over must not cost a further step.
    constexpr float Residue = 1e-4f;
    const float lowered = currentKillIntensity - KillIntensityDecayRate;
    SetKillIntensity(lowered < Residue ? 0.0f : lowered);
    if (currentKillIntensity == 0.0f) {
        Log.Info(Tint::Plain, "Kill intensity decayed to zero");
    }
}

} // namespace game
