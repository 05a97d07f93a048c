/*
 * Gives the states of the interface their effects. Entering or leaving one sets the time scale,
 * raises bus events and plays sounds, while input goes on to the interaction or target selection
 * manager, and the returned bool says whether it was consumed. The managers, sounds and bus are
 * looked up at the moment of use and may be absent. Pausing and ending both stop the clock on
 * entry, so their OnExit has to run before game time moves again.
 */
#include "game/ui/UIStates.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/GridInteractionManager.h"
#include "game/interaction/PickupInteractable.h"
#include "game/interaction/TargetSelectionManager.h"
#include "game/player/GridCharacterController.h"
#include "game/ui/UIAudioManager.h"
#include "game/ui/UIEventBus.h"
#include "game/ui/UIManager.h"

namespace game {

void NormalUIState::OnEnter() {
    engine::Log::Info("Entered Normal UI State");
}

bool InteractionUIState::HandleInput(UIInputType input) {
    auto* interactions = engine::Scene::Get().First<GridInteractionManager>();
    if (!interactions) {
        return false;
    }
    switch (input) {
    case UIInputType::Confirm:
        // Carrying comes first: with a pickup in hand, Confirm starts the drop and the current
        // interaction is not executed.
        if (PickupInteractable::CarriedBy(GridCharacterController::Instance())) {
            interactions->InitiateDropMode();
        } else {
            interactions->ExecuteCurrentInteraction();
        }
        return true;
    case UIInputType::NavigateUp: interactions->PreviousInteraction(); return true;
    case UIInputType::NavigateDown: interactions->NextInteraction(); return true;
    default: return false;
    }
}

bool TargetSelectionUIState::HandleInput(UIInputType input) {
    TargetSelectionManager* selection = TargetSelectionManager::Instance();
    // With no selection running, the input is left unconsumed, whichever it is.
    if (!selection || !selection->IsSelectionActive()) {
        engine::Log::Warning("[TargetSelectionUIState] Selection manager not active!");
        return false;
    }
    switch (input) {
    case UIInputType::Confirm: selection->Execute(); break;
    case UIInputType::NavigateUp: selection->PreviousPosition(); break;
    case UIInputType::NavigateDown: selection->NextPosition(); break;
    // Positions are stepped with up and down alone, so left and right leave the selection just as
    // Cancel does.
    case UIInputType::Cancel:
    case UIInputType::NavigateLeft:
    case UIInputType::NavigateRight: selection->CancelSelection(); break;
    case UIInputType::Wait: return false;
    }
    return true;
}

void AbilitySelectionUIState::OnEnter() {
    engine::Log::Info("Entered Ability Selection UI State");
    if (const UIAudioManager* sounds = UIAudioManager::Instance()) {
        sounds->PlayEvolutionSelectSound();
    }
}

void PausedUIState::OnEnter() {
    engine::Log::Info("Entered Paused UI State");
    // Stopped before the bus is told, so listeners to the pause already find a time scale of 0.
    engine::Clock::Get().SetTimeScale(0.0f);
    if (const UIEventBus* bus = UIEventBus::Instance()) {
        bus->TriggerGamePaused();
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->NotifyGamePaused();
    }
    if (const UIAudioManager* sounds = UIAudioManager::Instance()) {
        sounds->PlayPauseSound();
    }
}

void PausedUIState::OnExit() {
    engine::Log::Info("Exited Paused UI State");
    // Goes back to 1, whatever the scale was before the pause.
    engine::Clock::Get().SetTimeScale(1.0f);
    if (const UIEventBus* bus = UIEventBus::Instance()) {
        bus->TriggerGameResumed();
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->NotifyGameResumed();
    }
}

bool PausedUIState::HandleInput(UIInputType input) {
    if (input == UIInputType::Cancel) {
        uiManager.ChangeState(UIStateType::Normal);
    }
    // Confirm is consumed without any effect, Cancel is consumed after leaving the pause, and
    // other inputs are passed back.
    return input == UIInputType::Cancel || input == UIInputType::Confirm;
}

void GameEndUIState::OnEnter() {
    engine::Log::Info("Entered Game End UI State (Win: {})", isWin);
    engine::Clock::Get().SetTimeScale(0.0f);
    if (const UIEventBus* bus = UIEventBus::Instance()) {
        bus->TriggerGameEnded(isWin);
    }
    // The sound belongs to a loss; a win plays none here.
    if (const UIAudioManager* sounds = UIAudioManager::Instance(); sounds && !isWin) {
        sounds->PlayGameOverSound();
    }
}

void GameEndUIState::OnExit() {
    engine::Clock::Get().SetTimeScale(1.0f);
}

} // namespace game
