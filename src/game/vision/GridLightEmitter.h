#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace game {

struct GridShape;

/// Has the light overlay frame a shape of cells around its object, active or not. It is only a look: it lights
/// nothing for the rules, and walls do not cut it.
class GridLightEmitter : public engine::Component {
public:
    static void Describe(engine::Schema<GridLightEmitter>& schema);

    bool isOn = true;
    std::shared_ptr<GridShape> shape;
    float intensity = 1.0f;
};

} // namespace game
