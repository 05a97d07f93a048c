#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Singleton.h"
#include "game/ui/UIStates.h"

namespace game {

class UIPanel;

/// The interface's state machine. It follows the game through the bus, hands each input to the current state, and
/// shows the panels that belong to that state.
class UIManager : public engine::Component, public engine::Singleton<UIManager> {
public:
    static void Describe(engine::Schema<UIManager>& schema);

    UIStateType CurrentStateType() const { return currentStateType; }

    /// GameEnd is final. Going from Paused to Normal resumes whatever the pause interrupted: the ability choice,
    /// a target selection or an offered interaction.
    void ChangeState(UIStateType newStateType);
    /// Like `ChangeState(Normal)`, for the choice itself to call: a pause does not lead back to it then.
    void CloseAbilitySelection();
    void UpdateContext(const UIContext& context) const;
    void RefreshPanelVisibility() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void Transition(UIStateType newStateType);
    /// Enters the context's state and hands it round, unless the ability choice is open or the game is over.
    void Present(const UIContext& context);
    void Leave(UIStateType state);

    void OnInputReceived(UIInputType input) const;
    void OnInteractionAvailable(const InteractionData& data);
    void OnInteractionCleared();
    void OnTargetSelectionStarted(const TargetSelectionData& data);
    void OnTargetSelectionUpdated(const TargetSelectionData& data);
    void OnTargetSelectionEnded();

    /// When none is given, all that begin on active objects.
    std::vector<engine::Ref<UIPanel>> managedPanels;
    std::vector<std::unique_ptr<UIState>> states;
    /// None in a state that has no object.
    UIState* currentState = nullptr;
    UIStateType currentStateType = UIStateType::None;

    // What is waiting for the player, also behind a pause.

    bool abilityChoiceIsOpen = false;
    std::optional<UIContext> runningSelection;
    std::optional<UIContext> offeredInteraction;
};

} // namespace game
