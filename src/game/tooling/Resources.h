#pragma once

#include "engine/scene/LayerMask.h"
#include "engine/scene/Singleton.h"

namespace game {

/// The layers of the player and of walls, as masks.
class CollisionMasks : public engine::Component {
public:
    engine::LayerMask PlayerMask() const { return playerBitmask; }
    engine::LayerMask WallMask() const { return wallBitmask; }
    engine::LayerMask PlayerWallMask() const { return playerBitmask | wallBitmask; }

private:
    void OnCreate() override;

    engine::LayerMask playerBitmask;
    engine::LayerMask wallBitmask;
};

/// Keeps the `CollisionMasks` of its object at hand across scene loads. The last one created is the instance.
class Resources : public engine::Component, public engine::Singleton<Resources> {
public:
    static CollisionMasks* GetCollisionMasks();

private:
    void OnCreate() override;

    engine::Ref<CollisionMasks> collisionMasks;
};

} // namespace game
