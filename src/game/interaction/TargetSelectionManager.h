#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Singleton.h"
#include "game/interaction/ITargetSelectionProvider.h"

namespace game {

class GridCharacterController;
class InteractionIndicator;
struct TargetSelectionData;

/// Lets the player choose one of a provider's cells. One selection runs at a time, and any step cancels it.
class TargetSelectionManager : public engine::Component, public engine::Singleton<TargetSelectionManager> {
public:
    using Provider = engine::Ref<ITargetSelectionProvider>;

    static void Describe(engine::Schema<TargetSelectionManager>& schema);

    /// With whether a selection now runs, and its provider.
    engine::Event<bool, ITargetSelectionProvider*> OnSelectionModeChanged;
    /// With the cell, its index and the number of cells.
    engine::Event<engine::Cell, int, int> OnPositionChanged;

    bool IsSelectionActive() const { return activeProvider && activeProvider->IsActive(); }
    ITargetSelectionProvider* ActiveProvider() const { return activeProvider.Get(); }

    void RegisterProvider(Provider provider);
    /// Cancels the selection if it is this provider's.
    void UnregisterProvider(Provider provider);

    /// False, and the selection ends at once, when the provider offers no cell.
    bool StartSelection(Provider provider);
    void NextPosition() { MoveSelection(1); }
    void PreviousPosition() { MoveSelection(-1); }
    /// Ends the selection if the provider accepts the cell.
    bool Execute();
    void CancelSelection();
    void EndSelection();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPlayerStep();
    void MoveSelection(int step);
    TargetSelectionData Selection() const;
    void UpdateIndicator(const TargetSelectionData& selection) const;

    engine::Ref<InteractionIndicator> interactionIndicator;
    engine::Ref<GridCharacterController> playerController;
    Provider activeProvider;
    std::vector<Provider> registeredProviders;
};

} // namespace game
