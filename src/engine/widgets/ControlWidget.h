#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// What a control's own colour is multiplied by in each of its states. Above 1 brightens.
struct ControlColors {
    static void Describe(Schema<ControlColors>& schema);

    Color normal{1.0f};
    Color hovered{1.25f, 1.25f, 1.25f, 1.0f};
    Color pressed{0.8f, 0.8f, 0.8f, 1.0f};
    /// While keys or a pad have put the focus on it.
    Color selected{1.25f, 1.25f, 1.25f, 1.0f};
    /// Its alpha fades the whole control, with all that lies in it.
    Color disabled{0.6f, 0.6f, 0.6f, 0.7f};
};

/// A widget that the player works with the pointer and, in a menu, with keys or a pad.
class ControlWidget : public Widget {
public:
    static void Describe(Schema<ControlWidget>& schema);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on);
    const ControlColors& Colors() const { return colors; }
    void SetColors(const ControlColors& value) { colors = value; }
    Color CurrentTint() const;

    /// Works the control as a click does, unless it is hidden or not interactable.
    void Click();
    /// Offers it a step to the left (−1) or right (1). False lets the focus move on.
    virtual bool Adjust(int /*step*/) { return false; }

private:
    virtual void Activate() {}
    void Affect(Placement& placement) const final;
    PointerRole Role() const final;
    void OnClick() final { Click(); }

    bool interactable = true;
    ControlColors colors;
};

} // namespace engine
