#pragma once

#include "engine/scene/Component.h"
#include "game/ui/UIDataStructures.h"

namespace game {

class UIEventBus;

/// A part of the interface that the `UIManager` shows and hides as its state changes.
class UIPanel : public engine::Component {
public:
    static void Describe(engine::Schema<UIPanel>& schema);

    virtual void Show();
    virtual void Hide();
    virtual void UpdateContext(const UIContext& /*context*/) {}
    virtual bool ShouldShowForState(UIStateType state) const = 0;

protected:
    // Overrides call these first.

    void OnCreate() override;
    void OnStart() override;

    /// Called at the start if there is a bus. The subscriptions end with the panel.
    virtual void SubscribeToEvents() = 0;

    /// What `Show` and `Hide` activate and deactivate; the panel's own object unless another is set.
    engine::Ref<engine::SceneObject> panelRoot;
    bool hideOnStart = true;
    engine::Ref<UIEventBus> eventBus;
};

} // namespace game
