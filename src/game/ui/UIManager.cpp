/*
 * Runs the interface's states. Bus events arrive in the handlers, which remember what is on offer
 * and go through Present or Leave to ChangeState. That method decides which state really follows,
 * and Transition carries it out: leave the old state, enter the new one, switch the panels, tell
 * the bus. What a pause or an ability choice interrupted is kept in abilityChoiceIsOpen,
 * runningSelection and offeredInteraction, and is shown again on the return to play.
 */
#include "game/ui/UIManager.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/player/GridCharacterController.h"
#include "game/ui/UIEventBus.h"
#include "game/ui/UIPanel.h"

namespace game {
namespace {

using State = UIStateType;

// With three valid cells the count is 3 and navigation shows; with a single cell it does not, as
// there is nothing to cycle through.
UIContext ContextOf(const TargetSelectionData& data) {
    const int count = data.TotalCount();
    return {State::TargetSelection, data.modeName, data.directionText, data.currentIndex, count, count > 1};
}

} // namespace

ENGINE_COMPONENT(UIManager);

void UIManager::Describe(engine::Schema<UIManager>& schema) {
    // After the panels: one that is hidden before its start would never subscribe to anything.
    schema.ExecutionOrder(50);
    schema.Setting("managedPanels", &UIManager::managedPanels);
}

void UIManager::OnCreate() {
    if (!ClaimInstance()) {
        return;
    }
    states.push_back(std::make_unique<NormalUIState>(*this));
    states.push_back(std::make_unique<InteractionUIState>(*this));
    states.push_back(std::make_unique<TargetSelectionUIState>(*this));
    states.push_back(std::make_unique<AbilitySelectionUIState>(*this));
    states.push_back(std::make_unique<PausedUIState>(*this));
    // Now, before their starts have hidden some of them from the scan.
    if (managedPanels.empty()) {
        engine::Scene::Get().ForEach<UIPanel>([this](UIPanel& panel) { managedPanels.emplace_back(&panel); });
    }
}

void UIManager::OnStart() {
    if (UIEventBus* bus = UIEventBus::Instance()) {
        bus->OnInputReceived.Add(this, &UIManager::OnInputReceived);
        bus->OnInteractionAvailable.Add(this, &UIManager::OnInteractionAvailable);
        bus->OnInteractionCleared.Add(this, &UIManager::OnInteractionCleared);
        bus->OnTargetSelectionStarted.Add(this, &UIManager::OnTargetSelectionStarted);
        bus->OnTargetSelectionUpdated.Add(this, &UIManager::OnTargetSelectionUpdated);
        bus->OnTargetSelectionEnded.Add(this, &UIManager::OnTargetSelectionEnded);
    }
    // The type starts as None, so this is a real change and gives the panels their first
    // visibility.
    ChangeState(State::Normal);
}

void UIManager::OnFrame() {
    if (currentState) {
        currentState->OnUpdate();
    }
}

void UIManager::ChangeState(UIStateType newStateType) {
    if (newStateType == currentStateType || currentStateType == State::GameEnd) {
        return;
    }
    // Both flags are worked out before Transition overwrites currentStateType, and returnsToPlay
    // keeps describing the request even if the target is redirected below.
    const bool leavesPause = currentStateType == State::Paused;
    const bool returnsToPlay =
        newStateType == State::Normal && (leavesPause || currentStateType == State::AbilitySelection);
    // A pause opened over the ability choice ends in a request for Normal, which is turned back
    // into AbilitySelection here.
    if (leavesPause && returnsToPlay && abilityChoiceIsOpen) {
        newStateType = State::AbilitySelection;
    }
    // Entering a pause leaves the flag as it is, which is how the resume knows that a choice was
    // open. Entering another state sets or clears it.
    if (newStateType != State::Paused) {
        abilityChoiceIsOpen = newStateType == State::AbilitySelection;
    }
    Transition(newStateType);

    // Resuming has unlocked the player, who must stay put during the choice and after the end.
    GridCharacterController* player = GridCharacterController::Instance();
    if (player && leavesPause && (abilityChoiceIsOpen || newStateType == State::GameEnd)) {
        player->LockMovement();
    }
    // A running selection goes before an offered interaction. The value is a copy, so it stays
    // valid if a handler resets the member meanwhile. Present calls ChangeState again, but from
    // Normal to another state, so returnsToPlay is false there and the nesting ends. After a
    // redirect to the ability choice, Present does nothing.
    if (const auto waiting = runningSelection ? runningSelection : offeredInteraction; waiting && returnsToPlay) {
        Present(*waiting);
    }
}

void UIManager::CloseAbilitySelection() {
    // Cleared first: if the choice closes while paused, ChangeState would otherwise lead back to
    // it.
    abilityChoiceIsOpen = false;
    ChangeState(State::Normal);
}

void UIManager::Transition(UIStateType newStateType) {
    const State oldStateType = currentStateType;
    if (currentState) {
        currentState->OnExit();
    }
    // States are matched by their StateType. A type without an object, such as GameEnd, gives
    // null; its panels are still switched and the bus still hears of it.
    const auto found = std::ranges::find(states, newStateType, &UIState::StateType);
    // Set before OnEnter, so a state that asks the manager for its current type gets the new one.
    currentStateType = newStateType;
    currentState = found == states.end() ? nullptr : found->get();
    if (currentState) {
        currentState->OnEnter();
    }
    RefreshPanelVisibility();
    if (const UIEventBus* bus = UIEventBus::Instance()) {
        bus->TriggerStateChanged(oldStateType, newStateType);
    }
    engine::Log::Info("[UIManager] State changed: {} ? {}", engine::NameOf(oldStateType), engine::NameOf(newStateType));
}

void UIManager::RefreshPanelVisibility() const {
    for (const engine::Ref<UIPanel>& panel : managedPanels) {
        // The check on the reference skips panels that no longer exist.
        if (panel && panel->ShouldShowForState(currentStateType)) {
            panel->Show();
        } else if (panel) {
            panel->Hide();
        }
    }
}

void UIManager::UpdateContext(const UIContext& context) const {
    for (const engine::Ref<UIPanel>& panel : managedPanels) {
        // Hidden panels are passed over, so a state's panels must be shown before its context is
        // handed out.
        if (panel && panel->IsActiveAndEnabled()) {
            panel->UpdateContext(context);
        }
    }
    if (const UIEventBus* bus = UIEventBus::Instance()) {
        bus->TriggerContextUpdated(context);
    }
}

void UIManager::Present(const UIContext& context) {
    if (!abilityChoiceIsOpen && currentStateType != State::GameEnd) {
        // Comes first so that the new state's panels are visible when the context arrives. If the
        // state is already current, this does nothing and only the context is refreshed, as when
        // one offer replaces another.
        ChangeState(context.currentState);
        UpdateContext(context);
    }
}

// Acts only while the given state is current: an interaction cleared during a target selection
// does not end that selection.
void UIManager::Leave(UIStateType state) {
    if (currentStateType == state) {
        ChangeState(State::Normal);
    }
}

void UIManager::OnInputReceived(UIInputType input) const {
    if (currentState) {
        currentState->HandleInput(input);
    }
}

void UIManager::OnInteractionAvailable(const InteractionData& data) {
    const UIContext context{State::Interaction, data.interactionText, {},
                            data.index,         data.totalCount,      data.totalCount > 1};
    // Kept even if Present declines, so that an offer made during the ability choice appears once
    // the choice closes.
    offeredInteraction = context;
    Present(context);
}

void UIManager::OnInteractionCleared() {
    offeredInteraction.reset();
    Leave(State::Interaction);
}

void UIManager::OnTargetSelectionStarted(const TargetSelectionData& data) {
    runningSelection = ContextOf(data);
    Present(ContextOf(data));
}

void UIManager::OnTargetSelectionUpdated(const TargetSelectionData& data) {
    // Stored in whatever state the interface is in, so a resume shows the latest target and not
    // the one from before the pause.
    runningSelection = ContextOf(data);
    if (currentStateType == State::TargetSelection) {
        UpdateContext(ContextOf(data));
    }
}

void UIManager::OnTargetSelectionEnded() {
    // Forgotten even when Leave does nothing, or a selection that ended during a pause would
    // return on resume.
    runningSelection.reset();
    Leave(State::TargetSelection);
}

} // namespace game
