/*
 * Keeps a panel visible in exactly those interface states that its setting lists; a state listed
 * twice changes nothing.
 */
#include "game/ui/hud/StatePanel.h"

#include <algorithm>

#include "engine/scene/Schema.h"

namespace game {

ENGINE_COMPONENT(StatePanel);

void StatePanel::Describe(engine::Schema<StatePanel>& schema) {
    schema.Extends<UIPanel>();
    schema.Setting("shownIn", &StatePanel::shownIn).Required();
}

bool StatePanel::ShouldShowForState(UIStateType state) const {
    return std::ranges::count(shownIn, state) > 0;
}

} // namespace game
