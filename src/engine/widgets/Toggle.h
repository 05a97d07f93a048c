#pragma once

#include "engine/scene/EventList.h"
#include "engine/widgets/ControlWidget.h"

namespace engine {

/// A switch that is on or off.
class Toggle : public ControlWidget {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

    /// Also raised when code sets a different value.
    EventList<bool> onValueChanged;

private:
    void OnCreate() override { ShowValue(); }
    void Activate() override { SetOn(!isOn); }
    void ShowValue() const;

    bool isOn = false;
    /// Active while it is on.
    Ref<SceneObject> mark;
};

} // namespace engine
