#pragma once

#include "game/traps/GridTrapBase.h"

namespace game {

/// A trap that shows nothing.
class GridTrap : public TrapSystem::GridTrapBase {
private:
    void InitializeRenderer() override {}
    void OnRendererInitialize() override {}
    void OnTrapAreaUpdated(engine::Cell /*startPos*/, engine::Cell /*endPos*/) override {}
};

} // namespace game
