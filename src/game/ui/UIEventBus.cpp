/*
 * Claims the singleton at creation, so that listeners can find the bus from their OnStart.
 */
#include "game/ui/UIEventBus.h"

#include "engine/scene/Schema.h"

namespace game {

ENGINE_COMPONENT(UIEventBus);

void UIEventBus::OnCreate() {
    ClaimInstance();
}

} // namespace game
