#include "game/abilities/SuperPushAnimator.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/entities/GridMovementSystem.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/PushableInteractable.h"

namespace game::AbilitySystem {

ENGINE_COMPONENT(SuperPushAnimator);

SuperPushAnimator* SuperPushAnimator::Instance() {
    if (SuperPushAnimator* existing = Singleton::Instance()) {
        return existing;
    }
    return &engine::Scene::Get().Create("[SuperPushAnimator]").Add<SuperPushAnimator>();
}

void SuperPushAnimator::OnCreate() {
    if (ClaimInstance()) {
        engine::Scene::KeepAcrossLoads(Object());
    }
}

void SuperPushAnimator::StartPushAnimation(PushableInteractable* pushable, std::vector<Cell> pathPositions,
                                           float durationPerTile, std::function<void()> onComplete) {
    const LevelMap* map = pushable && pathPositions.size() >= 2 ? LevelManager::GetCurrentMap() : nullptr;
    if (!map) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    engine::SceneObject& crate = pushable->Object();
    const glm::vec3 from = map->CentreAtHeight(pathPositions[0], crate.Position().y);
    const glm::vec3 to = map->CentreAtHeight(pathPositions[1], crate.Position().y);
    engine::SceneObject* parent = pushable->VisualParent();
    const glm::vec3 parentFrom = parent ? parent->Position() : glm::vec3{};

    pathPositions.erase(pathPositions.begin());
    const auto slideOn = [=, this, slider = engine::Ref<PushableInteractable>{pushable}] {
        StartPushAnimation(slider.Get(), pathPositions, durationPerTile, onComplete);
    };
    GridMovement::GridMovementSystem::Instance()->StartPairedMovement(
        &crate, from, to, parent, parentFrom, parentFrom + to - from,
        {.duration = durationPerTile, .onComplete = slideOn});
}

} // namespace game::AbilitySystem
