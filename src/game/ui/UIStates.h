#pragma once

#include "game/ui/UIDataStructures.h"

namespace game {

class UIManager;

/// What one state of the interface does on entry, on exit and with each input.
class UIState {
public:
    explicit UIState(UIManager& uiManager) : uiManager(uiManager) {}
    virtual ~UIState() = default;

    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnUpdate() {}
    /// Whether it consumed the input.
    virtual bool HandleInput(UIInputType /*input*/) { return false; }
    virtual UIStateType StateType() const = 0;

protected:
    UIManager& uiManager;
};

class NormalUIState : public UIState {
public:
    using UIState::UIState;

    void OnEnter() override;
    UIStateType StateType() const override { return UIStateType::Normal; }
};

/// Something is on offer: the inputs step through the interaction list and confirm its entry.
class InteractionUIState : public UIState {
public:
    using UIState::UIState;

    bool HandleInput(UIInputType input) override;
    UIStateType StateType() const override { return UIStateType::Interaction; }
};

/// A cell is being chosen: the inputs go to the `TargetSelectionManager`.
class TargetSelectionUIState : public UIState {
public:
    using UIState::UIState;

    bool HandleInput(UIInputType input) override;
    UIStateType StateType() const override { return UIStateType::TargetSelection; }
};

/// An ability is being chosen, which cannot be cancelled.
class AbilitySelectionUIState : public UIState {
public:
    using UIState::UIState;

    void OnEnter() override;
    bool HandleInput(UIInputType input) override { return input == UIInputType::Cancel; }
    UIStateType StateType() const override { return UIStateType::AbilitySelection; }
};

/// Game time stands still.
class PausedUIState : public UIState {
public:
    using UIState::UIState;

    void OnEnter() override;
    void OnExit() override;
    bool HandleInput(UIInputType input) override;
    UIStateType StateType() const override { return UIStateType::Paused; }
};

/// An ending that stops game time. The manager does not register it: its end screens let the world run on.
class GameEndUIState : public UIState {
public:
    GameEndUIState(UIManager& manager, bool isWin) : UIState(manager), isWin(isWin) {}

    void OnEnter() override;
    void OnExit() override;
    bool HandleInput(UIInputType input) override { return input == UIInputType::Confirm; }
    UIStateType StateType() const override { return UIStateType::GameEnd; }

private:
    bool isWin;
};

} // namespace game
