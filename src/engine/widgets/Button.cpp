/*
 * Registers the button and adds its click event to a control's settings.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/Schema.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::Describe(Schema<Button>& schema) {
    schema.Extends<ControlWidget>();
    schema.Setting("onClick", &Button::onClick);
}

} // namespace engine
