/*
 * Keeps the list of interactions the player can confirm, with one entry current, and shows that
 * entry through the indicator and the UIEventBus. RefreshInteractables rebuilds the list at once,
 * resets the choice and runs automatic interactions. OnAfterFrame is the quieter way: it handles a
 * list marked stale, keeps the choice if the entries are the same and runs no interaction.
 * MoveCurrent and ExecuteCurrentInteraction work on the current entry, which CurrentEntry checks
 * again because it may have left play since the list was built.
 */
#include "game/interaction/GridInteractionManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/animation/AnimationController.h"
#include "game/interaction/ButtonInteractable.h"
#include "game/interaction/DropTargetSelector.h"
#include "game/interaction/GrabbableInteractable.h"
#include "game/interaction/InteractionIndicator.h"
#include "game/interaction/PickupInteractable.h"
#include "game/interaction/TargetSelectionManager.h"
#include "game/player/GridCharacterController.h"
#include "game/turns/EnemyStatus.h"
#include "game/ui/UIEventBus.h"

namespace game {
namespace {

bool Lists(const GridInteractionManager::Interactables& list, const GridInteractable* interactable) {
    return std::ranges::any_of(list, [=](const auto& entry) { return entry == interactable; });
}

/// An offer would take the interface out of either.
bool IsPausedOrSelecting() {
    const TargetSelectionManager* selection = TargetSelectionManager::Instance();
    return engine::Clock::Get().TimeScale() == 0.0f || (selection && selection->IsSelectionActive());
}

} // namespace

ENGINE_COMPONENT(GridInteractionManager);

void GridInteractionManager::Describe(engine::Schema<GridInteractionManager>& schema) {
    // Once the interactables are bound and the interface listens; and after the marker, so as to have the last word.
    schema.ExecutionOrder(60);
    schema.Setting("playerController", &GridInteractionManager::playerController);
    schema.Setting("interactionIndicator", &GridInteractionManager::interactionIndicator);
    schema.Setting("dropTargetSelector", &GridInteractionManager::dropTargetSelector);
}

void GridInteractionManager::OnCreate() {
    engine::FindIfUnset(playerController);
    engine::FindIfUnset(interactionIndicator);
    engine::FindIfUnset(dropTargetSelector);
}

void GridInteractionManager::OnStart() {
    constexpr auto Refresh = &GridInteractionManager::RefreshInteractables;
    if (playerController) {
        playerController->OnActionTaken.Add(this, Refresh);
    }
    if (UIEventBus* bus = UIEventBus::Instance()) {
        bus->OnTargetSelectionEnded.Add(this, Refresh);
    }
    ButtonInteractable::OnEnemyKilled.Add(this, &GridInteractionManager::OnEnemyKilled);
    for (StatusSystem::EnemyStatus* crew : engine::Scene::Get().All<StatusSystem::EnemyStatus>()) {
        crew->OnStun.Add(this, &GridInteractionManager::OnCrewStatusChanged);
        crew->OnDeath.Add(this, &GridInteractionManager::OnCrewStatusChanged);
    }
    RefreshInteractables();
}

void GridInteractionManager::OnCrewStatusChanged() {
    // During a pause or a selection the list is just marked stale, and OnAfterFrame catches up
    // once that is over.
    if (IsPausedOrSelecting()) {
        Invalidate();
    } else {
        RefreshInteractables();
    }
}

void GridInteractionManager::OnEnemyKilled() {
    engine::Log::Info("[GridInteractionManager] Enemy killed, refreshing interactions");
    RefreshInteractables();
}

void GridInteractionManager::RefreshInteractables() {
    // Read before the list is replaced: a refresh shows the prompt only if there was nothing on
    // offer before it.
    const bool wasEmpty = availableUIInteractions.empty();
    // Cleared before the automatic interactions run, so that a change they report is still picked
    // up by OnAfterFrame.
    isStale = false;
    availableUIInteractions = FindUIInteractions();
    currentUIInteractionIndex = 0;
    CheckAndExecuteAutoInteractions();
    UpdateCurrentInteraction(wasEmpty);
}

void GridInteractionManager::OnAfterFrame() {
    if (!isStale || IsPausedOrSelecting()) {
        return;
    }
    isStale = false;
    // An unchanged list keeps its index, so a player on the third entry stays there. The display
    // is updated either way, as a label may have changed.
    if (Interactables found = FindUIInteractions(); found != availableUIInteractions) {
        availableUIInteractions = std::move(found);
        currentUIInteractionIndex = 0;
    }
    UpdateCurrentInteraction(false);
}

// The dragged object comes first, then what the player faces, then the other neighbours. Facing
// (1, 0) from (2, 2), with an object dragged on (1, 2), a door on (3, 2) and a switch on (2, 3),
// the list is dragged object, door, switch.
GridInteractionManager::Interactables GridInteractionManager::FindUIInteractions() const {
    Interactables front;
    if (!playerController) {
        return front;
    }
    const auto isValid = [this](const GridInteractable& interactable) {
        return interactable.IsUIInteractionAvailable() && interactable.Admits(playerController->Object());
    };
    // Added on its own because a body can lie on the player's own cell, which the search below
    // does not cover. When it is on a neighbouring cell, Lists keeps it from being added twice.
    auto* dragged = dynamic_cast<GrabbableInteractable*>(playerController->GetGrabbedObject());
    if (dragged && isValid(*dragged)) {
        front.emplace_back(dragged);
    }

    Interactables rest;
    const Cell here = playerController->LocalCoord();
    const Cell facing = GridUtils::ToInt2(playerController->CurrentDirection());
    for (const Cell direction : GridUtils::GridDirections) {
        for (GridInteractable* neighbour : GridInteractable::AllOn(here + direction)) {
            if (isValid(*neighbour) && neighbour->DirectionCheck(here) && !Lists(front, neighbour)) {
                (direction == facing ? front : rest).emplace_back(neighbour);
            }
        }
    }
    front.insert(front.end(), rest.begin(), rest.end());
    return front;
}

void GridInteractionManager::CheckAndExecuteAutoInteractions() {
    // An automatic interaction can lead back into RefreshInteractables; the flag stops that from
    // starting another round inside the first.
    if (isExecutingAutoInteractions || !playerController) {
        return;
    }
    const std::int64_t frame = engine::Clock::Get().Frame();
    // Several refreshes can fall in one frame. The record is emptied when the frame number
    // changes, so an interactable runs automatically at most once per frame.
    if (std::exchange(lastInteractionFrame, frame) != frame) {
        interactedThisFrame.clear();
    }
    engine::SceneObject& player = playerController->Object();
    // Collected first and run afterwards, as an interaction may change what stands on the cells.
    // An earlier one may also take a later one out of play, hence the second test.
    std::vector<GridInteractable*> due;
    for (const Cell direction : GridUtils::GridDirections) {
        for (GridInteractable* neighbour : GridInteractable::AllOn(playerController->LocalCoord() + direction)) {
            if (neighbour->AutoInteract() && neighbour->Admits(player) && !Lists(interactedThisFrame, neighbour)) {
                due.push_back(neighbour);
            }
        }
    }
    isExecutingAutoInteractions = true;
    for (GridInteractable* interactable : due) {
        if (interactable->IsInPlay()) {
            interactedThisFrame.emplace_back(interactable);
            interactable->ExecuteUIInteraction(player);
        }
    }
    isExecutingAutoInteractions = false;
}

GridInteractable* GridInteractionManager::CurrentEntry() const {
    if (availableUIInteractions.empty() || !playerController) {
        return nullptr;
    }
    // The index fits the list because replacing the list sets it to 0 and MoveCurrent wraps it.
    GridInteractable* entry = availableUIInteractions[static_cast<std::size_t>(currentUIInteractionIndex)].Get();
    return entry && entry->IsInPlay() ? entry : nullptr;
}

void GridInteractionManager::MoveCurrent(int step) {
    if (const int count = static_cast<int>(availableUIInteractions.size()); count > 0) {
        // Adding count keeps the sum from going negative: with three entries, -1 from index 0
        // gives (0 - 1 + 3) % 3 = 2. This holds for steps down to -count.
        currentUIInteractionIndex = (currentUIInteractionIndex + step + count) % count;
        UpdateCurrentInteraction(true);
    }
}

void GridInteractionManager::UpdateCurrentInteraction(bool showPrompt) {
    if (availableUIInteractions.empty()) {
        HideUI();
        return;
    }
    GridInteractable* entry = CurrentEntry();
    // The entry has left play but the list has not caught up; the display is left as it is.
    if (!entry) {
        return;
    }
    if (interactionIndicator) {
        const bool isCarried = entry == PickupInteractable::CarriedBy(playerController.Get());
        interactionIndicator->UpdateIndicator(isCarried ? nullptr : entry);
    }
    if (const UIEventBus* bus = UIEventBus::Instance()) {
        const std::string text = entry->GetUIInteractionDisplayText();
        bus->TriggerInteractionAvailable(
            {entry, text, currentUIInteractionIndex, static_cast<int>(availableUIInteractions.size())});
        if (showPrompt && !text.empty()) {
            bus->TriggerFeedbackRequested({text, InteractionData::PromptSeconds});
        }
    }
}

void GridInteractionManager::HideUI() const {
    if (interactionIndicator) {
        interactionIndicator->Hide();
    }
    const UIEventBus* bus = UIEventBus::Instance();
    if (!bus) {
        return;
    }
    // With nothing to offer, a carried item is still shown, as the first of one entry with no
    // interactable behind it.
    if (const PickupInteractable* item = PickupInteractable::CarriedBy(playerController.Get())) {
        bus->TriggerInteractionAvailable({nullptr, "Holding: " + item->Object().Name(), 0, 1});
    } else {
        bus->TriggerInteractionCleared();
    }
}

bool GridInteractionManager::PlayerCanAct() const {
    if (!playerController || playerController->IsDead()) {
        return false;
    }
    const AnimationController* animation = playerController->GetAnimationController();
    // A grab or release under way completes at the action point, so until then no other
    // interaction is started from here.
    return !animation || !animation->IsAwaitingActionPoint();
}

void GridInteractionManager::ExecuteCurrentInteraction() {
    GridInteractable* entry = CurrentEntry();
    if (!entry || !PlayerCanAct()) {
        return;
    }
    engine::SceneObject& player = playerController->Object();
    if (entry->Admits(player)) {
        entry->ExecuteUIInteraction(player);
        RefreshInteractables();
    } else {
        engine::Log::Warning("Object {} is not on an interactable layer", player.Name());
    }
}

void GridInteractionManager::InitiateDropMode() const {
    if (dropTargetSelector && PlayerCanAct()) {
        // Without a carried item StartDropMode gets null and returns at once.
        dropTargetSelector->StartDropMode(PickupInteractable::CarriedBy(playerController.Get()));
    }
}

} // namespace game
