#pragma once

#include <vector>

#include "engine/scene/Singleton.h"

namespace game {

class Area;

/// Lists the areas of the level. The newest manager is the instance.
class AreaManager : public engine::Component, public engine::Singleton<AreaManager> {
public:
    std::vector<engine::Ref<Area>> areas;

private:
    void OnCreate() override;
};

} // namespace game
