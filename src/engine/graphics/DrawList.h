#pragma once

#include <span>
#include <vector>

#include "engine/graphics/CameraPass.h"
#include "engine/graphics/ScreenList.h"

namespace engine {

/// One frame's picture as the backend is handed it: the background, each camera's pass, then the screen list.
class DrawList {
public:
    /// Starts afresh with what the scene's cameras see.
    void CollectWorld();
    /// Adds what the listeners of `DebugDraw::OnDraw` draw, if debug drawing is on.
    void CollectDebugShapes();

    Color Background() const { return background; }
    /// Each is drawn over those before it, with a fresh depth buffer.
    std::span<const CameraPass> Passes() const { return {passes.data(), passCount}; }
    ScreenList& OnScreen() { return screen; }
    const ScreenList& OnScreen() const { return screen; }

private:
    CameraPass& BeginPass(const Camera& camera);

    Color background{};
    /// Those past the count are kept for their memory.
    std::vector<CameraPass> passes;
    std::size_t passCount = 0;
    ScreenList screen;
};

} // namespace engine
