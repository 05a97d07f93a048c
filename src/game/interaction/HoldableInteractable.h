#pragma once

#include <string_view>

#include "engine/core/Log.h"
#include "game/entities/IGrabbable.h"
#include "game/interaction/GridInteractable.h"

namespace game {

/// What dragged and carried objects share: they fill their holder's one grab slot, keep their cell from all but their
/// holder while they are held, and take their visual parent along.
class HoldableInteractable : public GridInteractable, public IGrabbable {
public:
    static void Describe(engine::Schema<HoldableInteractable>& schema);

    bool IsGrabbed() const override { return static_cast<bool>(holder); }
    bool IsHeldBy(const engine::SceneObject& object) const { return holder == &object; }
    Cell GetGridPosition() const override { return GridInteractable::GetGridPosition(); }

    void UpdatePromptMessage() override;
    bool IsUIInteractionAvailable() const override;
    std::string GetUIInteractionDisplayText() const override;
    void ExecuteUIInteraction(engine::SceneObject& interactor) override;

    /// Moves the object and its visual parent to the centre of the cell under it.
    void SnapToGrid();
    /// Puts it down where it is, at once: no animation, no events, no cost. Does nothing unless it is held.
    void ForceRelease();

protected:
    /// How one kind speaks of itself. In the messages "{0}" stands for the object's name.
    struct Wording {
        std::string_view logTag;
        std::string_view take;
        std::string_view putDown;
        std::string_view takenParticiple;
        std::string name;
        std::string takenMessage;
        std::string putDownMessage;
        std::string cannotPutDownMessage;
    };

    explicit HoldableInteractable(Wording wording);

    void Interact(engine::SceneObject& interactor) override { ExecuteUIInteraction(interactor); }
    void InitializeGridPosition() override;

    /// What every interaction ends with: the particle effect, the events and the cost.
    void Conclude(engine::SceneObject& interactor) { GridInteractable::Interact(interactor); }
    virtual void BeginTaking(engine::SceneObject& taker) = 0;
    virtual void BeginPuttingDown() = 0;
    /// Changes its look between held and free.
    virtual void ShowHeld(bool /*held*/) {}

    engine::SceneObject* Holder() const { return holder.Get(); }
    MoveableGridEntityBase* HolderEntity() const;
    /// Goes into the taker's slot. False, and nothing changes, when the object or the slot is no longer free.
    bool AttachTo(engine::SceneObject* taker);
    /// Leaves the holder's slot and settles on the cell.
    void PutDownOn(Cell cell);
    /// Posts one of its messages and brings the prompt and the interaction list up to date.
    void Announce(std::string message);
    static std::string PositionText(const engine::SceneObject& object);

    // These two leave the cells' flags alone.

    void PlaceOn(Cell cell);
    void GlideTo(Cell cell);

    std::string displayName;
    bool canBeTaken = true;
    std::string takenMessage;
    std::string putDownMessage;
    std::string cannotPutDownMessage;
    engine::LogChannel debugMode;

private:
    bool IsMovable() const override { return true; }
    void LeavePlay() override;
    void Detach();
    /// Gives the cell to itself and its visual parent, and returns where on it the object belongs.
    glm::vec3 AssignCell(Cell cell);
    std::string ActionText() const;

    std::string_view takeVerb;
    std::string_view putDownVerb;
    std::string_view takenParticiple;
    float moveDuration = 0.3f;
    engine::Ref<engine::SceneObject> holder;
};

} // namespace game
