#pragma once

#include <array>
#include <functional>
#include <vector>

#include "game/grid/Direction.h"
#include "game/interaction/Interactable.h"

namespace game {

class AnimationController;
class LevelMap;
class MoveableGridEntityBase;

enum class InteractionType {
    /// Offered in the interaction list, and run by confirming it.
    UI,
    /// Run by walking into its cell.
    Action
};
constexpr auto EnumNames(InteractionType /*value*/) {
    return std::array{"UI", "Action"};
}

/// An interactable that stands on a cell, and whose use costs the player turns.
/// While it is deactivated it is not there: it is not offered and marks no cell.
class GridInteractable : public Interactable {
public:
    static void Describe(engine::Schema<GridInteractable>& schema);

    /// Those that are in play on that cell, in the order of the scene.
    static std::vector<GridInteractable*> AllOn(Cell cell);
    /// Whether one of those marks the cell as its own, held or lying free.
    static bool IsMarkedBySomeOn(Cell cell);

    /// With the new state, when the interaction is enabled or disabled.
    engine::EventList<bool> OnInteractionStateChanged;

    InteractionType GetInteractionType() const { return interactionType; }
    void SetInteractionType(InteractionType type) { interactionType = type; }
    const std::string& UIInteractionText() const { return uiInteractionText; }
    void SetUIInteractionText(std::string text) { uiInteractionText = std::move(text); }
    /// The player actions that an interaction registers on top of the first.
    int GetActionPointCost() const { return actionPointCost; }
    /// The one step by which it can be approached, or (0, 0) for any.
    Cell InteractDirection() const { return interactDirection; }
    /// Bound to the grid, active, and not about to be destroyed.
    bool IsInPlay() const;
    /// The interactable of the visual parent, if there is such a thing.
    GridInteractable* ParentInteractable() const;

    virtual bool IsUIInteractionAvailable() const;
    virtual bool IsActionInteractionAvailable() const;
    virtual std::string GetUIInteractionDisplayText() const;
    virtual std::string GetInteractionText() const { return PromptMessage(); }
    virtual void ExecuteUIInteraction(engine::SceneObject& interactor);
    /// Whether the walk-in was handled, which then takes the place of the step.
    virtual bool HandlePlayerMoveInto(engine::SceneObject& playerObject, Cell moveDirection);
    virtual Cell GetGridPosition() const { return gridPosition; }
    /// Only the player is held to the direction.
    virtual bool DirectionCheck(const engine::SceneObject& interactor) const;
    virtual bool DirectionCheck(Cell coords) const;

    /// Moves the cell and its marks, not the object. Does nothing before the start has bound it to the grid.
    void SetGridPosition(Cell newPosition);
    void UpdateGridPositionWithoutOccupancy(Cell newPosition);

    /// Only the particle effect and the events: no cost, and nothing of what its kind does.
    void InteractNoConsume(engine::SceneObject& interactor) { Interactable::Interact(interactor); }
    /// Interacts, if the interactor is on one of its layers.
    void TriggerInteraction(engine::SceneObject& interactor);
    void EnableInteraction() { SetInteractionEnabled(true); }
    void DisableInteraction() { SetInteractionEnabled(false); }
    /// Whether it can be taken or pushed off its cell, and so marks it `MovableEntity` as well as `Occupied`.
    virtual bool IsMovable() const { return false; }

protected:
    using AnimationTrigger = void (AnimationController::*)(std::function<void()>);

    void OnStart() override;

    /// The particle effect and the events, and then the cost.
    void Interact(engine::SceneObject& interactor) override;
    /// Binds to the cell under the object.
    virtual void InitializeGridPosition();
    virtual void UpdateGridNodeState(bool occupied, bool movable);
    virtual void UpdateGridNodeStateAt(Cell position, bool occupied, bool movable);
    /// It is being deactivated or destroyed.
    virtual void LeavePlay() { VacateCell(); }

    bool OccupiesTile() const { return occupiesTile; }
    /// None before the start, and in a scene without a grid.
    LevelMap* Map() const { return levelMap.Get(); }
    void OccupyCell();
    /// Takes its marks off its cell, but for those that something else on the cell accounts for.
    void VacateCell();
    /// Its own label in the list, or `fallback` when it has none.
    std::string LabelOr(const std::string& fallback) const;

    /// Turns the actor to the cell and plays the animation, at whose action point `complete` runs; without an actor
    /// that is animated it runs at once. The world goes on in between, so `complete` must check what it relies on.
    void Animate(const MoveableGridEntityBase* actor, Cell towards, AnimationTrigger trigger,
                 const std::function<void()>& complete) const;
    static void RebuildInteractionList();
    /// Has the interaction list catch up with a change that it could not see coming.
    static void InvalidateInteractionList();

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetInteractionEnabled(bool on);
    /// Whether it keeps others off its cell: while it is in play, held or not, unless it takes no cell.
    bool MarksItsCell() const;
    bool IsHeld() const;

    InteractionType interactionType = InteractionType::UI;
    std::string uiInteractionText;
    bool occupiesTile = true;
    bool consumePlayerAction = true;
    int actionPointCost = 0;
    engine::Ref<LevelMap> levelMap;
    Cell gridPosition;
    Cell interactDirection;
};

} // namespace game
