/*
 * Carries typed events between game and interface. A sender finds the bus through its singleton
 * and calls a Trigger method, which raises the matching event with the same arguments; listeners
 * add themselves to the event. The bus stores no state, so whoever subscribes late does not learn
 * what was raised before.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"
#include "game/ui/UIDataStructures.h"

namespace game {

/// The seam between the game and its interface: neither side holds anything of the other but this.
class UIEventBus : public engine::Component, public engine::Singleton<UIEventBus> {
public:
    /// With the old state and the new.
    engine::Event<UIStateType, UIStateType> OnStateChanged;
    // The context may be a temporary of the sender, so a listener that needs it later must copy
    // it.
    engine::Event<const UIContext&> OnContextUpdated;
    engine::Event<const InteractionData&> OnInteractionAvailable;
    engine::Event<> OnInteractionCleared;
    // UIManager enters target selection on the start event. An update alone changes what is shown
    // but never the state.
    engine::Event<const TargetSelectionData&> OnTargetSelectionStarted;
    engine::Event<const TargetSelectionData&> OnTargetSelectionUpdated;
    engine::Event<> OnTargetSelectionEnded;
    engine::Event<const FeedbackMessage&> OnFeedbackRequested;
    // UIManager hands this to its current state, while UIAudioManager plays a sound for it.
    engine::Event<UIInputType> OnInputReceived;
    engine::Event<> OnGamePaused;
    engine::Event<> OnGameResumed;
    /// With true for a win.
    engine::Event<bool> OnGameEnded;

    // UIManager calls this at the end of a transition, when the panels have already been switched.
    void TriggerStateChanged(UIStateType oldState, UIStateType newState) const {
        OnStateChanged.Raise(oldState, newState);
    }
    void TriggerContextUpdated(const UIContext& context) const { OnContextUpdated.Raise(context); }
    void TriggerInteractionAvailable(const InteractionData& data) const { OnInteractionAvailable.Raise(data); }
    void TriggerInteractionCleared() const { OnInteractionCleared.Raise(); }
    void TriggerTargetSelectionStarted(const TargetSelectionData& data) const { OnTargetSelectionStarted.Raise(data); }
    void TriggerTargetSelectionUpdated(const TargetSelectionData& data) const { OnTargetSelectionUpdated.Raise(data); }
    void TriggerTargetSelectionEnded() const { OnTargetSelectionEnded.Raise(); }
    void TriggerFeedbackRequested(const FeedbackMessage& message) const { OnFeedbackRequested.Raise(message); }
    void TriggerInputReceived(UIInputType inputType) const { OnInputReceived.Raise(inputType); }
    void TriggerGamePaused() const { OnGamePaused.Raise(); }
    void TriggerGameResumed() const { OnGameResumed.Raise(); }
    void TriggerGameEnded(bool isWin) const { OnGameEnded.Raise(isWin); }

private:
    void OnCreate() override;
};

} // namespace game
