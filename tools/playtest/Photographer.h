#pragma once

#include <string>

#include "backend/GlRenderer.h"
#include "backend/Surface.h"

namespace playtest {

/// Draws the frame without a display.
class Photographer {
public:
    Photographer();

    /// Writes a PNG.
    void Shoot(const engine::DrawList& list, const std::string& file);

private:
    backend::Surface surface;
    backend::GlRenderer renderer;
};

} // namespace playtest
