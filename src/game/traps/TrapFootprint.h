#pragma once

#include "engine/graphics/Renderer.h"

namespace engine {
class Mesh;
}

namespace game {

namespace TrapSystem {
class GridTrapBase;
}

/// Marks the floor of each cell on which the trap above it would strike: a beam or a cloud floats over the floor,
/// and under the slanted camera seems to lie on other cells. It shows nothing while the trap is deactivated.
class TrapFootprint : public engine::Renderer {
public:
    static void Describe(engine::Schema<TrapFootprint>& schema);

    engine::Bounds WorldBounds() const override;
    void Submit(engine::CameraPass& pass) const override;

private:
    void OnCreate() override;

    template <class Visitor>
    void ForEachMark(Visitor visit) const;

    /// One mark, for a cell of edge 1.
    std::shared_ptr<engine::Mesh> mesh;
    engine::Color tint{1.0f};

    engine::Ref<TrapSystem::GridTrapBase> trap;
};

} // namespace game
