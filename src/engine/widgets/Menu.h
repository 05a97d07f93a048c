#pragma once

#include <memory>
#include <vector>

#include "engine/scene/EventList.h"
#include "engine/widgets/Widget.h"

namespace engine {

class ControlWidget;
class Sprite;

/// Lets keys and pads move a focus among the controls inside it. Only the topmost menu hears them,
/// and outside menus they are left to the game.
class Menu : public Widget {
public:
    static void Describe(Schema<Menu>& schema);

    /// The first control that can be reached, until another is chosen.
    ControlWidget* Focus();
    /// Controls outside the menu are ignored.
    void SetFocus(ControlWidget* control);
    /// Adjusts the control in focus, or else moves the focus to the nearest control that way.
    void Navigate(glm::vec2 direction);
    /// Moves the focus that many controls on, or back, in the order of the file and round from the last to the first.
    void Step(int step);
    void Submit();
    void Cancel() const { onCancel.Raise(); }
    const std::shared_ptr<Sprite>& FocusRing() const { return focusRing; }

private:
    void OnEnable() override;
    std::vector<ControlWidget*> ReachableControls() const;

    std::shared_ptr<Sprite> focusRing;
    EventList<> onCancel;
    Ref<ControlWidget> focus;
};

} // namespace engine
