/*
 * Ties an interactable to a grid cell and keeps the occupied and movable marks of that cell in
 * step with it. OnStart finds the map and marks the cell; until then the marking methods do
 * nothing. Later, marks are set on enabling or moving and taken off on leaving play, and the
 * interaction list is told to catch up. The marks live on the map node, which other things share,
 * so taking them off must respect what else is on the cell.
 */
#include "game/interaction/GridInteractable.h"

#include <algorithm>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/animation/AnimationController.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/GridInteractionManager.h"
#include "game/player/GridCharacterController.h"
#include "game/turns/ReactiveTurnManager.h"

namespace game {

ENGINE_COMPONENT(GridInteractable);

void GridInteractable::Describe(engine::Schema<GridInteractable>& schema) {
    using ReactiveTurnSystem::MaxActionCost;
    schema.Extends<Interactable>();
    schema.Setting("interactionType", &GridInteractable::interactionType);
    schema.Setting("uiInteractionText", &GridInteractable::uiInteractionText);
    schema.Setting("occupiesTile", &GridInteractable::occupiesTile);
    schema.Setting("consumePlayerAction", &GridInteractable::consumePlayerAction);
    schema.Setting("actionPointCost", &GridInteractable::actionPointCost).Between(-MaxActionCost, MaxActionCost);
    schema.Setting("interactDirection", &GridInteractable::interactDirection);
    schema.Setting("OnInteractionStateChanged", &GridInteractable::OnInteractionStateChanged);
    // The grid would put one that occupies a cell outside it on its edge.
    schema.AfterScene([](GridInteractable& interactable, const engine::SceneContents& scene) {
        if (interactable.occupiesTile) {
            LevelMap::RefuseOutsideTheGrid(scene, interactable.Object());
        }
    });
    schema.Action("EnableInteraction", &GridInteractable::EnableInteraction);
    schema.Action("DisableInteraction", &GridInteractable::DisableInteraction);
}

std::vector<GridInteractable*> GridInteractable::AllOn(Cell cell) {
    std::vector<GridInteractable*> found;
    engine::Scene::Get().ForEach<GridInteractable>([&](GridInteractable& interactable) {
        // IsInPlay also rules out one that is not bound yet, whose cell still has its default
        // value and would otherwise match (0, 0).
        if (interactable.gridPosition == cell && interactable.IsInPlay()) {
            found.push_back(&interactable);
        }
    });
    return found;
}

void GridInteractable::OnStart() {
    InitializeGridPosition();
    InvalidateInteractionList();
}

void GridInteractable::OnEnable() {
    // Before the start there is no map, so enabling marks nothing then and OnStart does it
    // instead.
    if (MarksItsCell()) {
        OccupyCell();
    }
    InvalidateInteractionList();
}

void GridInteractable::OnDisable() {
    // Turning off the component alone, with its object still active, leaves it in play, so its
    // marks stay.
    if (levelMap && !IsInPlay()) {
        LeavePlay();
        InvalidateInteractionList();
    }
}

void GridInteractable::InitializeGridPosition() {
    levelMap = LevelManager::GetCurrentMap();
    if (!levelMap) {
        engine::Log::Error("GridInteractable on {}: No LevelMap found!", Object().Name());
        return;
    }
    gridPosition = levelMap->WorldToGrid(Object().Position());
    OccupyCell();
}

bool GridInteractable::IsInPlay() const {
    return levelMap && Object().IsActiveInHierarchy() && !IsBeingDestroyed();
}

GridInteractable* GridInteractable::ParentInteractable() const {
    const engine::SceneObject* parent = VisualParent();
    return parent ? parent->Get<GridInteractable>() : nullptr;
}

bool GridInteractable::IsUIInteractionAvailable() const {
    return interactionType == InteractionType::UI && InteractProperty();
}

bool GridInteractable::IsActionInteractionAvailable() const {
    return interactionType == InteractionType::Action;
}

std::string GridInteractable::GetUIInteractionDisplayText() const {
    return LabelOr(Object().Name());
}

std::string GridInteractable::LabelOr(const std::string& fallback) const {
    return uiInteractionText.empty() ? fallback : uiInteractionText;
}

void GridInteractable::ExecuteUIInteraction(engine::SceneObject& interactor) {
    if (DirectionCheck(interactor)) {
        Interact(interactor);
    }
}

bool GridInteractable::HandlePlayerMoveInto(engine::SceneObject& playerObject, Cell /*moveDirection*/) {
    const bool handles = IsActionInteractionAvailable() && DirectionCheck(playerObject);
    if (handles) {
        Interact(playerObject);
    }
    return handles;
}

bool GridInteractable::DirectionCheck(const engine::SceneObject& interactor) const {
    const auto* player = interactor.Get<GridCharacterController>();
    return !player || DirectionCheck(player->LocalCoord());
}

bool GridInteractable::DirectionCheck(Cell coords) const {
    // For one on (4, 2) with interactDirection (1, 0), the only cell that passes is (3, 2).
    return interactDirection == Cell{} || coords + interactDirection == gridPosition;
}

// Neither the direction nor the interaction type is tested on this path.
void GridInteractable::TriggerInteraction(engine::SceneObject& interactor) {
    if (Admits(interactor)) {
        Interact(interactor);
    } else {
        engine::Log::Warning("Object {} is not on an interactable layer", interactor.Name());
    }
}

void GridInteractable::Interact(engine::SceneObject& interactor) {
    Interactable::Interact(interactor);
    if (consumePlayerAction) {
        // A cost of 2 registers 3 actions; a negative cost counts as 0, so -1 registers 1.
        ReactiveTurnSystem::RegisterPlayerActions(1 + std::max(actionPointCost, 0));
    }
}

void GridInteractable::SetInteractionEnabled(bool on) {
    if (InteractProperty() == on) {
        return;
    }
    SetInteractProperty(on);
    UpdatePromptMessage();
    // Raised after the property and the prompt are updated, so listeners see the new state.
    OnInteractionStateChanged.Raise(on);
    RebuildInteractionList();
}

void GridInteractable::Animate(const MoveableGridEntityBase* actor, Cell towards, AnimationTrigger trigger,
                               const std::function<void()>& complete) const {
    if (AnimationController* animation = actor ? actor->GetAnimationController() : nullptr) {
        animation->SetDirection(towards - actor->LocalCoord());
        (animation->*trigger)(engine::Guarded(this, complete));
    } else {
        complete();
    }
}

// Rebuilds at once, which moves the selection back to the first entry and may run automatic
// interactions. InvalidateInteractionList leaves the work to the manager's after-frame pass
// instead.
void GridInteractable::RebuildInteractionList() {
    if (auto* manager = engine::Scene::Get().First<GridInteractionManager>()) {
        manager->RefreshInteractables();
    }
}

void GridInteractable::InvalidateInteractionList() {
    if (auto* manager = engine::Scene::Get().First<GridInteractionManager>()) {
        manager->Invalidate();
    }
}

void GridInteractable::SetGridPosition(Cell newPosition) {
    if (!levelMap) {
        return;
    }
    // The old cell has to be cleared before gridPosition changes, since UpdateGridNodeState works
    // on the current cell. One that is not movable leaves the movable mark as it was, because that
    // mark is not its own.
    if (occupiesTile) {
        UpdateGridNodeState(false, !IsMovable() && levelMap->GetNode(gridPosition).MovableEntity());
    }
    UpdateGridPositionWithoutOccupancy(newPosition);
    if (MarksItsCell()) {
        OccupyCell();
    }
    InvalidateInteractionList();
}

// Every GridInteractable on the same object gets the new cell, this one included, so that they
// agree on where the object is.
void GridInteractable::UpdateGridPositionWithoutOccupancy(Cell newPosition) {
    for (GridInteractable* sibling : Object().GetAll<GridInteractable>()) {
        sibling->gridPosition = newPosition;
    }
}

void GridInteractable::UpdateGridNodeState(bool occupied, bool movable) {
    UpdateGridNodeStateAt(gridPosition, occupied, movable);
}

void GridInteractable::UpdateGridNodeStateAt(Cell position, bool occupied, bool movable) {
    if (levelMap) {
        Node& node = levelMap->GetNode(position);
        node.SetOccupied(occupied);
        node.SetMovableEntity(movable);
    }
}

bool GridInteractable::MarksItsCell() const {
    return occupiesTile && IsInPlay();
}

bool GridInteractable::IsMarkedBySomeOn(Cell cell) {
    return std::ranges::any_of(AllOn(cell), [](const GridInteractable* on) { return on->MarksItsCell(); });
}

// Asks the object rather than this component, so a second interactable on a held object counts as
// held too.
bool GridInteractable::IsHeld() const {
    const auto* holdable = Object().Get<IGrabbable>();
    return holdable && holdable->IsGrabbed();
}

void GridInteractable::OccupyCell() {
    // A movable mark already on the node is kept: this method can set it but does not clear it.
    if (occupiesTile && levelMap) {
        // What is held keeps others off its cell, though not as a movable object: beams pass it.
        UpdateGridNodeState(true, (IsMovable() && !IsHeld()) || levelMap->GetNode(gridPosition).MovableEntity());
    }
}

void GridInteractable::VacateCell() {
    if (!occupiesTile || !levelMap) {
        return;
    }
    // First the marks are reduced to what a grid entity on the cell accounts for, then the
    // remaining interactables put theirs back. With two movable crates on (2, 3) and one taken
    // away, the movable mark drops here and the other crate restores it.
    UpdateGridNodeState(levelMap->IsOccupied(gridPosition) && GridEntityBase::OccupantOf(gridPosition), false);
    for (GridInteractable* other : AllOn(gridPosition)) {
        // Its own object and its visual parent are left out, or a thing still in play would mark
        // again the cell it is giving up.
        const bool isPartOfThis = &other->Object() == &Object() || &other->Object() == VisualParent();
        if (!isPartOfThis && other->MarksItsCell()) {
            other->OccupyCell();
        }
    }
}

} // namespace game
