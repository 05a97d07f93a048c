/*
 * Holds an on or off state and keeps the mark object active to match it, from creation on.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/Schema.h"

namespace engine {

ENGINE_COMPONENT(Toggle);

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Extends<ControlWidget>();
    schema.Setting("isOn", &Toggle::isOn);
    schema.Setting("mark", &Toggle::mark);
    schema.Setting("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::SetOn(bool on) {
    if (isOn != on) {
        isOn = on;
        // The mark changes before listeners are told, so they find both the state and the mark up
        // to date.
        ShowValue();
        onValueChanged.Raise(on);
    }
}

void Toggle::ShowValue() const {
    if (mark) {
        mark->SetActive(isOn);
    }
}

} // namespace engine
