/*
 * Gives typed access to the input actions, which are otherwise found by text. Each map has an
 * interface with one callback per action and a wrapper that binds every action to its callback
 * while it is constructed. The outer class loads the asset first and then builds the three
 * wrappers on itself. After that the accessors return stored references without another lookup.
 */
#pragma once

#include "engine/input/MapWrapper.h"

namespace game {

/// The game's actions, from "input/GameActions.json", by name.
class GameInputActions : public engine::InputActions {
public:
    using Action = engine::InputAction;

    // An implementer has to define every callback, even for actions it ignores, because all of
    // them are pure virtual. A new action needs a callback here, and a reference and an accessor
    // in the wrapper.
    struct IPlayerActions {
        virtual ~IPlayerActions() = default;
        virtual void OnMove(const Action& action) = 0;
        virtual void OnConfirmKey(const Action& action) = 0;
        virtual void OnCancelKey(const Action& action) = 0;
        virtual void OnWaitKey(const Action& action) = 0;
    };

    class PlayerActions : public engine::MapWrapper<IPlayerActions> {
    public:
        // The map name has to match the asset exactly. The base is constructed before the members
        // below, so the map is chosen by the time the first Bind runs.
        explicit PlayerActions(const InputActions& actions) : MapWrapper(actions, "Player") {}

        // The accessor is const but hands out a mutable action, so that callers with a const
        // wrapper can still subscribe to its events, as the player controller does with
        // OnPerformed.
        Action& Move() const { return move; }
        Action& ConfirmKey() const { return confirmKey; }
        Action& CancelKey() const { return cancelKey; }
        Action& WaitKey() const { return waitKey; }

    private:
        // Binds by the name in the asset and pairs it with the callback. The two are matched by
        // hand: a wrong member pointer of the same signature would compile and send the action to
        // another callback.
        Action& move = Bind("Move", &IPlayerActions::OnMove);
        // The names in this map contain a space, unlike "RightClick" in the UI map.
        Action& confirmKey = Bind("Confirm Key", &IPlayerActions::OnConfirmKey);
        Action& cancelKey = Bind("Cancel Key", &IPlayerActions::OnCancelKey);
        Action& waitKey = Bind("Wait Key", &IPlayerActions::OnWaitKey);
    };

    // The callbacks all have the same signature, so one object can serve for several maps as long
    // as it implements each interface.
    struct IUIActions {
        virtual ~IUIActions() = default;
        virtual void OnNavigate(const Action& action) = 0;
        virtual void OnSubmit(const Action& action) = 0;
        virtual void OnCancel(const Action& action) = 0;
        virtual void OnPoint(const Action& action) = 0;
        virtual void OnClick(const Action& action) = 0;
        virtual void OnRightClick(const Action& action) = 0;
        virtual void OnMiddleClick(const Action& action) = 0;
        virtual void OnScrollWheel(const Action& action) = 0;
        virtual void OnTrackedDevicePosition(const Action& action) = 0;
        virtual void OnTrackedDeviceOrientation(const Action& action) = 0;
    };

    // Follows the same pattern as the player map, but its action names are written without spaces.
    class UIActions : public engine::MapWrapper<IUIActions> {
    public:
        explicit UIActions(const InputActions& actions) : MapWrapper(actions, "UI") {}

        Action& Navigate() const { return navigate; }
        Action& Submit() const { return submit; }
        Action& Cancel() const { return cancel; }
        Action& Point() const { return point; }
        Action& Click() const { return click; }
        Action& RightClick() const { return rightClick; }
        Action& MiddleClick() const { return middleClick; }
        Action& ScrollWheel() const { return scrollWheel; }
        Action& TrackedDevicePosition() const { return trackedDevicePosition; }
        Action& TrackedDeviceOrientation() const { return trackedDeviceOrientation; }

    private:
        // Being references, these members cannot be bound to another action later; a different
        // asset needs a new wrapper.
        Action& navigate = Bind("Navigate", &IUIActions::OnNavigate);
        Action& submit = Bind("Submit", &IUIActions::OnSubmit);
        Action& cancel = Bind("Cancel", &IUIActions::OnCancel);
        Action& point = Bind("Point", &IUIActions::OnPoint);
        Action& click = Bind("Click", &IUIActions::OnClick);
        Action& rightClick = Bind("RightClick", &IUIActions::OnRightClick);
        Action& middleClick = Bind("MiddleClick", &IUIActions::OnMiddleClick);
        Action& scrollWheel = Bind("ScrollWheel", &IUIActions::OnScrollWheel);
        Action& trackedDevicePosition = Bind("TrackedDevicePosition", &IUIActions::OnTrackedDevicePosition);
        Action& trackedDeviceOrientation = Bind("TrackedDeviceOrientation", &IUIActions::OnTrackedDeviceOrientation);
    };

    // Kept apart from the player callbacks, so a class that handles only player input does not
    // have to implement these.
    struct IOLDActions {
        virtual ~IOLDActions() = default;
        virtual void OnNewAction(const Action& action) = 0;
        virtual void OnLook(const Action& action) = 0;
        virtual void OnInteract(const Action& action) = 0;
        virtual void OnCrouch(const Action& action) = 0;
        virtual void OnPrevious(const Action& action) = 0;
        virtual void OnJump(const Action& action) = 0;
        virtual void OnSprint(const Action& action) = 0;
        virtual void OnNext(const Action& action) = 0;
        virtual void OnAttack(const Action& action) = 0;
        virtual void OnSwipe(const Action& action) = 0;
    };

    class OLDActions : public engine::MapWrapper<IOLDActions> {
    public:
        // This map is looked up like the others, so it has to stay in the asset for as long as the
        // wrapper is a member below.
        explicit OLDActions(const InputActions& actions) : MapWrapper(actions, "OLD") {}

        Action& NewAction() const { return newAction; }
        Action& Look() const { return look; }
        Action& Interact() const { return interact; }
        Action& Crouch() const { return crouch; }
        Action& Previous() const { return previous; }
        Action& Jump() const { return jump; }
        Action& Sprint() const { return sprint; }
        Action& Next() const { return next; }
        Action& Attack() const { return attack; }
        Action& Swipe() const { return swipe; }

    private:
        // The asset's spelling has a space and a small second word, so the string differs from the
        // accessor's name.
        Action& newAction = Bind("New action", &IOLDActions::OnNewAction);
        Action& look = Bind("Look", &IOLDActions::OnLook);
        Action& interact = Bind("Interact", &IOLDActions::OnInteract);
        Action& crouch = Bind("Crouch", &IOLDActions::OnCrouch);
        Action& previous = Bind("Previous", &IOLDActions::OnPrevious);
        Action& jump = Bind("Jump", &IOLDActions::OnJump);
        Action& sprint = Bind("Sprint", &IOLDActions::OnSprint);
        Action& next = Bind("Next", &IOLDActions::OnNext);
        Action& attack = Bind("Attack", &IOLDActions::OnAttack);
        Action& swipe = Bind("Swipe", &IOLDActions::OnSwipe);
    };

    /// Throws a `DataError` when the file is broken, or lacks a map or an action.
    GameInputActions();

    // Base classes are constructed before members, so the asset is loaded when these initializers
    // pass on the object. Each wrapper takes it as its InputActions base.
    PlayerActions player{*this};
    UIActions ui{*this};
    OLDActions old{*this};

    // The schemes are searched for by name on each call and not stored, unlike the actions.
    const engine::ControlScheme* KeyboardMouseScheme() const { return FindScheme("Keyboard&Mouse"); }
    const engine::ControlScheme* GamepadScheme() const { return FindScheme("Gamepad"); }
    const engine::ControlScheme* TouchScheme() const { return FindScheme("Touch"); }
    const engine::ControlScheme* JoystickScheme() const { return FindScheme("Joystick"); }
    const engine::ControlScheme* XRScheme() const { return FindScheme("XR"); }
};

} // namespace game
