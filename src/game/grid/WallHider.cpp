/*
 * Every frame moves the object's local scale towards full or reduced height, so flipping `hidden`
 * midway just turns the movement round.
 */
#include "game/grid/WallHider.h"

#include "engine/core/Clock.h"
#include "engine/scene/Schema.h"

namespace game {
namespace {

constexpr float HiddenHeight = 0.35f;
// Sinking from 1 to 0.35 takes 0.65 / 2 = 0.325 seconds, whatever the frame rate.
constexpr float ScalePerSecond = 2.0f;

} // namespace

ENGINE_COMPONENT(WallHider);

void WallHider::Describe(engine::Schema<WallHider>& schema) {
    schema.Setting("hidden", &WallHider::hidden);
}

void WallHider::OnFrame() {
    const glm::vec3 scale = Object().LocalScale();
    const glm::vec3 target{1.0f, hidden ? HiddenHeight : 1.0f, 1.0f};
    if (scale != target) {
        Object().SetLocalScale(engine::MoveTowards(scale, target, ScalePerSecond * engine::Clock::Get().Delta()));
    }
}

} // namespace game
