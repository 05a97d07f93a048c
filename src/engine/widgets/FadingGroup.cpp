/*
 * Passes its fade and pointer setting on through the placement, not by touching other widgets.
 */
#include "engine/widgets/FadingGroup.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "engine/widgets/Widgets.h"

namespace engine {

ENGINE_COMPONENT(FadingGroup);

void FadingGroup::Describe(Schema<FadingGroup>& schema) {
    schema.Extends<Widget>();
    schema.Setting("alpha", &FadingGroup::alpha).Between(0.0f, 1.0f);
    schema.Setting("blocksInput", &FadingGroup::blocksInput);
}

void FadingGroup::SetAlpha(float value) {
    alpha = std::clamp(value, 0.0f, 1.0f);
}

void FadingGroup::SetBlocksInput(bool on) {
    blocksInput = on;
    Widgets::Get().InvalidateLayout();
}

void FadingGroup::Affect(Placement& placement) const {
    // Both lines only take away: 0.5 within 0.5 gives 0.25, and a pointer already refused is not
    // given back.
    placement.alpha *= alpha;
    placement.takesPointer &= blocksInput;
}

} // namespace engine
