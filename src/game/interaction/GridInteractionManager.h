#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace game {

class DropTargetSelector;
class GridCharacterController;
class GridInteractable;
class InteractionIndicator;

/// Keeps the list of what the player can use from where it stands, and offers its current entry to the interface.
/// What the player drags comes first, then what it faces, then the other neighbours.
class GridInteractionManager : public engine::Component {
public:
    using Interactables = std::vector<engine::Ref<GridInteractable>>;

    static void Describe(engine::Schema<GridInteractionManager>& schema);

    const Interactables& AvailableUIInteractions() const { return availableUIInteractions; }

    /// Rebuilds the list, starting again at its first entry, and runs the automatic interactions next to the player.
    void RefreshInteractables();
    /// Has the list catch up quietly at the end of the frame: no prompt, and no automatic interactions.
    void Invalidate() { isStale = true; }

    void NextInteraction() { MoveCurrent(1); }
    void PreviousInteraction() { MoveCurrent(-1); }

    // These two do nothing for a player who is dead, or whose last interaction has yet to take effect.

    void ExecuteCurrentInteraction();
    void InitiateDropMode() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;
    void OnCrewStatusChanged();
    void OnEnemyKilled();

    bool PlayerCanAct() const;
    Interactables FindUIInteractions() const;
    void CheckAndExecuteAutoInteractions();
    GridInteractable* CurrentEntry() const;
    void MoveCurrent(int step);
    void UpdateCurrentInteraction(bool showPrompt);
    void HideUI() const;

    engine::Ref<GridCharacterController> playerController;
    engine::Ref<InteractionIndicator> interactionIndicator;
    engine::Ref<DropTargetSelector> dropTargetSelector;

    Interactables availableUIInteractions;
    int currentUIInteractionIndex = 0;
    bool isStale = false;

    bool isExecutingAutoInteractions = false;
    Interactables interactedThisFrame;
    std::int64_t lastInteractionFrame = -1;
};

} // namespace game
