#pragma once

#include <vector>

#include "engine/input/ActionsAsset.h"
#include "engine/widgets/Widget.h"

namespace engine {

class ControlWidget;

/// Keys and pad buttons that click a control, whenever the pointer could click it too.
class Shortcut : public Widget {
public:
    static void Describe(Schema<Shortcut>& schema);

    /// The control, if one of the keys has gone down since the last call and the control can be reached.
    ControlWidget* Poll();

private:
    void OnEnable() override;
    bool IsHeld() const;

    std::vector<ControlPath> keys;
    /// The one on its own object unless given.
    Ref<ControlWidget> control;
    bool wasHeld = false;
};

} // namespace engine
