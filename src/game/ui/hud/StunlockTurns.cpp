/*
 * Turns a number of stun turns into an icon, a row of locks and a short jump in size. SetTurns
 * does the switching and starts the jump, which scales the object from the size it had at
 * creation.
 */
#include "game/ui/hud/StunlockTurns.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Tween.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Schema.h"
#include "game/effects/Billboard.h"

namespace game {
namespace {

constexpr int MostLocks = 3;

} // namespace

ENGINE_COMPONENT(StunlockTurns);

void StunlockTurns::Describe(engine::Schema<StunlockTurns>& schema) {
    schema.Setting("stunIcon", &StunlockTurns::stunIcon);
    schema.Setting("lockIndicator", &StunlockTurns::lockIndicator);
    schema.Setting("faceCamera", &StunlockTurns::faceCamera);
    schema.Setting("punchScale", &StunlockTurns::punchScale).AtLeast(1.0f);
    schema.Setting("punchDuration", &StunlockTurns::punchDuration).AtLeast(0.01f);
    schema.Action("SetTurns", &StunlockTurns::SetTurns);
}

void StunlockTurns::OnCreate() {
    baseScale = Object().LocalScale();
}

void StunlockTurns::SetTurns(int turns) {
    // The old count is kept for the comparison below: going from 3 to 2 jumps, while 2 to 2 or 2
    // to 3 does not.
    const int previous = std::exchange(currentTurns, std::max(turns, 0));
    if (stunIcon) {
        stunIcon->SetEnabled(turns > 0);
    }
    for (int index = 0; index < std::ssize(lockIndicator); ++index) {
        if (lockIndicator[index]) {
            lockIndicator[index]->SetEnabled(index < std::min(turns, MostLocks));
        }
    }
    if (turns <= 0) {
        StopRoutine(punch);
        // A jump stopped midway would leave the object enlarged.
        Object().SetLocalScale(baseScale);
    } else if (turns < previous) {
        StopRoutine(punch);
        punch = StartRoutine(Punch());
    }
}

void StunlockTurns::OnAfterFrame() {
    if (faceCamera) {
        Billboard::Update(Object(), true);
    }
}

engine::Routine StunlockTurns::Punch() {
    const auto show = [this](float share) {
        // Rises from 0 to 1 at half time and falls back to 0. With a punchScale of 1.2, a share of
        // 0.25 gives a weight of 0.5 and a scale of 1.1.
        const float weight = 1.0f - std::abs(2.0f * share - 1.0f);
        Object().SetLocalScale(baseScale * std::lerp(1.0f, punchScale, weight));
    };
    return engine::Tween(punchDuration, show, &engine::Clock::UnscaledDelta);
}

} // namespace game
