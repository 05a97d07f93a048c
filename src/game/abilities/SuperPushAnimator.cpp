/*
 * Slides a crate along a path one cell at a time. Each glide ends by calling the same method with
 * the path one cell shorter, until fewer than two cells are left and the completion callback runs.
 */
#include "game/abilities/SuperPushAnimator.h"

#include "engine/scene/Schema.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/PushableInteractable.h"

namespace game::AbilitySystem {

ENGINE_COMPONENT(SuperPushAnimator);

void SuperPushAnimator::StartPushAnimation(PushableInteractable* pushable, std::vector<Cell> pathPositions,
                                           float durationPerTile, const std::function<void()>& onComplete) {
    const LevelMap* map = pushable && pathPositions.size() >= 2 ? LevelManager::GetCurrentMap() : nullptr;
    if (!map) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    pathPositions.erase(pathPositions.begin());
    const glm::vec3 from = pushable->Object().Position();
    const glm::vec3 to = map->CentreAtHeight(pathPositions.front(), from.y);
    const engine::SceneObject* parent = pushable->VisualParent();
    // A null crate at the end of the glide takes the early exit above, so `onComplete` still runs.
    const auto slideOn = [=, this, crate = engine::Ref<PushableInteractable>{pushable}] {
        StartPushAnimation(crate.Get(), pathPositions, durationPerTile, onComplete);
    };
    pushable->GlideWithParent(to, parent ? parent->Position() + to - from : to, durationPerTile, slideOn);
}

} // namespace game::AbilitySystem
