#pragma once

#include "engine/scene/Component.h"

namespace game {

/// A wall that sinks while `hidden`, so that the camera can see past it.
class WallHider : public engine::Component {
public:
    static void Describe(engine::Schema<WallHider>& schema);

    bool hidden = false;

private:
    void OnFrame() override;
};

} // namespace game
