#pragma once

#include "engine/core/Cell.h"

namespace game {

/// Something that an entity drags or carries.
class IGrabbable {
public:
    virtual ~IGrabbable() = default;

    /// The holder is about to step; the object moves itself accordingly.
    virtual void OnGrabberMove(engine::Cell newPlayerPosition, engine::Cell previousPlayerPosition) = 0;
    virtual bool IsGrabbed() const = 0;
    virtual engine::Cell GetGridPosition() const = 0;
    /// A body is shoved along in front of its holder, and needs room there.
    virtual bool IsEnemyObject() const { return false; }
};

} // namespace game
