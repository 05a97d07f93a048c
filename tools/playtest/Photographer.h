#pragma once

#include <string>

#include "backend/Surface.h"

namespace playtest {

/// Draws the frame without a display.
class Photographer {
public:
    Photographer();

    /// Writes a PNG.
    void Shoot(const std::string& file);

private:
    backend::Surface surface;
};

} // namespace playtest
