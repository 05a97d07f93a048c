/*
 * Switches a renderer on and off, using one restartable routine for the timed case. Visibility
 * changes go through Show, which does nothing without a renderer.
 */
#include "game/effects/OutlineBlink.h"

#include "engine/graphics/Renderer.h"
#include "engine/scene/Schema.h"

namespace game {

ENGINE_COMPONENT(OutlineBlink);

void OutlineBlink::Describe(engine::Schema<OutlineBlink>& schema) {
    schema.Setting("outlineRenderer", &OutlineBlink::outlineRenderer);
    schema.Setting("blinkDuration", &OutlineBlink::blinkDuration).AtLeast(0.0f);
    schema.Action("Blink", &OutlineBlink::Blink);
    schema.Action("Enable", &OutlineBlink::Enable);
    schema.Action("Disable", &OutlineBlink::Disable);
}

void OutlineBlink::OnCreate() {
    if (!outlineRenderer) {
        outlineRenderer = Object().Get<engine::Renderer>();
    }
    Show(false);
}

void OutlineBlink::Blink() {
    // A blink during another starts the time again; otherwise the older routine would hide the
    // outline too early.
    StopRoutine(blink);
    blink = StartRoutine(BlinkRoutine());
}

void OutlineBlink::Disable() {
    // Otherwise a blink that is still waiting would hide an outline shown again after this.
    StopRoutine(blink);
    Show(false);
}

engine::Routine OutlineBlink::BlinkRoutine() {
    Show(true);
    co_await engine::Seconds(blinkDuration);
    Show(false);
}

void OutlineBlink::Show(bool shown) {
    if (outlineRenderer) {
        outlineRenderer->SetEnabled(shown);
    }
}

} // namespace game
