/*
 * Builds the layer masks once on creation and serves them through a static getter.
 */
#include "game/tooling/Resources.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace game {

ENGINE_COMPONENT(CollisionMasks);
ENGINE_COMPONENT(Resources);

void CollisionMasks::OnCreate() {
    playerBitmask = engine::LayerMask::Named({"Player"});
    wallBitmask = engine::LayerMask::Named({"Wall"});
}

CollisionMasks* Resources::GetCollisionMasks() {
    // Null before a Resources exists, and also when its object carries no CollisionMasks, so
    // callers must check.
    return Instance() ? Instance()->collisionMasks.Get() : nullptr;
}

void Resources::OnCreate() {
    TakeOverInstance();
    collisionMasks = Object().Get<CollisionMasks>();
    engine::Scene::KeepAcrossLoads(Object());
}

} // namespace game
