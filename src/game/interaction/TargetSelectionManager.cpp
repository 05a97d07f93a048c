/*
 * Runs the choice of one cell from those a provider offers. The provider keeps the cells, the
 * current index and the action itself; this class steps the index, moves the marker and tells the
 * UI. StartSelection activates the provider and puts the marker in drop mode, and EndSelection
 * undoes both, whether reached through Execute, CancelSelection or a step by the player. The
 * marker and the UI work from a snapshot that Selection builds after each change of index.
 */
#include "game/interaction/TargetSelectionManager.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/InteractionIndicator.h"
#include "game/player/GridCharacterController.h"
#include "game/ui/UIEventBus.h"

namespace game {
namespace {

constexpr float SelectionLineSeconds = 0.5f;

Cell SelectedCell(const TargetSelectionData& selection) {
    // A bad index throws std::out_of_range instead of reading past the list. A negative one
    // becomes a huge unsigned value and throws as well.
    return selection.validPositions.at(static_cast<std::size_t>(selection.currentIndex));
}

} // namespace

ENGINE_COMPONENT(TargetSelectionManager);

void TargetSelectionManager::Describe(engine::Schema<TargetSelectionManager>& schema) {
    schema.Setting("interactionIndicator", &TargetSelectionManager::interactionIndicator);
    schema.Setting("playerController", &TargetSelectionManager::playerController);
}

void TargetSelectionManager::OnCreate() {
    // Only the component that claims the singleton looks up its references, and FindIfUnset leaves
    // those that are already set.
    if (ClaimInstance()) {
        engine::FindIfUnset(interactionIndicator);
        engine::FindIfUnset(playerController);
    }
}

void TargetSelectionManager::OnStart() {
    if (playerController) {
        playerController->OnActionTaken.Add(this, &TargetSelectionManager::OnPlayerStep);
    }
}

void TargetSelectionManager::OnPlayerStep() {
    // Without this test every ordinary step would run EndSelection and announce the end of a
    // selection that never began.
    if (IsSelectionActive()) {
        CancelSelection();
    }
}

void TargetSelectionManager::RegisterProvider(Provider provider) {
    // A provider that registers twice is kept once.
    if (std::ranges::find(registeredProviders, provider) == registeredProviders.end()) {
        registeredProviders.push_back(provider);
    }
}

void TargetSelectionManager::UnregisterProvider(Provider provider) {
    std::erase(registeredProviders, provider);
    // The null test matters: a null provider would equal an empty activeProvider and end a
    // selection that is not running.
    if (provider && provider == activeProvider) {
        CancelSelection();
    }
}

bool TargetSelectionManager::StartSelection(Provider provider) {
    if (!provider) {
        return false;
    }
    // A provider being replaced is shut down here and not through EndSelection, so no end is
    // announced between the two. Starting the running provider again skips this and just activates
    // it once more.
    if (activeProvider && activeProvider != provider) {
        activeProvider->Cancel();
        activeProvider->OnDeactivate();
    }
    activeProvider = provider;
    provider->OnActivate();
    if (interactionIndicator) {
        interactionIndicator->EnterDropMode();
    }
    // Asked after OnActivate, so a provider can gather its cells there. With none to offer,
    // EndSelection takes back the activation and the drop mode.
    if (provider->GetValidPositions().empty()) {
        EndSelection();
        return false;
    }
    if (IsSelectionActive()) {
        const TargetSelectionData selection = Selection();
        UpdateIndicator(selection);
        if (const UIEventBus* bus = UIEventBus::Instance()) {
            bus->TriggerTargetSelectionStarted(selection);
        }
    }
    OnSelectionModeChanged.Raise(true, provider.Get());
    return true;
}

void TargetSelectionManager::MoveSelection(int step) {
    // A count of zero stands for no active selection as well as for no cells, and returning on it
    // keeps the remainder below from dividing by zero.
    const int count = IsSelectionActive() ? static_cast<int>(activeProvider->GetValidPositions().size()) : 0;
    if (count == 0) {
        return;
    }
    // Adding count keeps the sum from going negative, since a C++ remainder takes the sign of its
    // dividend. With 4 cells, stepping back from 0 gives (0 - 1 + 4) % 4 = 3, and stepping on from
    // 3 gives (3 + 1 + 4) % 4 = 0.
    activeProvider->SetCurrentIndex((activeProvider->CurrentIndex() + step + count) % count);
    const TargetSelectionData selection = Selection();
    UpdateIndicator(selection);
    if (const UIEventBus* bus = UIEventBus::Instance()) {
        bus->TriggerTargetSelectionUpdated(selection);
    }
    OnPositionChanged.Raise(SelectedCell(selection), selection.currentIndex, count);
}

bool TargetSelectionManager::Execute() {
    // When the provider refuses, the selection goes on and the player can choose another cell.
    const bool done = IsSelectionActive() && activeProvider->Execute();
    if (done) {
        EndSelection();
    }
    return done;
}

void TargetSelectionManager::CancelSelection() {
    if (activeProvider) {
        activeProvider->Cancel();
    }
    EndSelection();
}

void TargetSelectionManager::EndSelection() {
    // The field is emptied before OnDeactivate is called, so a provider that calls back into
    // EndSelection from there is not deactivated twice.
    if (const Provider ended = std::exchange(activeProvider, nullptr)) {
        ended->OnDeactivate();
    }
    if (interactionIndicator) {
        interactionIndicator->ExitDropMode();
    }
    if (const UIEventBus* bus = UIEventBus::Instance()) {
        bus->TriggerTargetSelectionEnded();
    }
    OnSelectionModeChanged.Raise(false, nullptr);
}

// Needs an active provider, which callers make sure of through IsSelectionActive. The cells are
// copied out of the span, so the snapshot holds even if the provider's list changes.
TargetSelectionData TargetSelectionManager::Selection() const {
    const std::span<const Cell> cells = activeProvider->GetValidPositions();
    return {.provider = activeProvider,
            .validPositions = {cells.begin(), cells.end()},
            .currentIndex = activeProvider->CurrentIndex(),
            .modeName = activeProvider->ModeName(),
            .directionText = activeProvider->GetSelectionDisplayText()};
}

void TargetSelectionManager::UpdateIndicator(const TargetSelectionData& selection) const {
    if (!interactionIndicator) {
        return;
    }
    const LevelMap* map = LevelManager::GetCurrentMap();
    if (!map) {
        engine::Log::Warning("TargetSelectionManager: No LevelMap found for indicator update");
        return;
    }
    interactionIndicator->UpdateIndicatorPosition(map->GridToWorld(SelectedCell(selection)));
    if (const UIEventBus* bus = UIEventBus::Instance()) {
        // The index counts from zero and the text from one, so index 2 of 5 cells reads 3/5.
        bus->TriggerFeedbackRequested({fmt::format("{}: {} ({}/{})", selection.modeName, selection.directionText,
                                                   selection.currentIndex + 1, selection.TotalCount()),
                                       SelectionLineSeconds});
    }
}

} // namespace game
