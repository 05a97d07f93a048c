#pragma once

#include <optional>

#include "backend/Surface.h"

namespace backend {

/// The game's window, which follows the settings of the engine's `Screen` and tells it its size.
class Window {
public:
    /// It stays hidden until the first `Follow`, so that it opens the way the first scene asks for.
    explicit Window(bool allowsFullScreen);

    /// Carries out the settings that have changed.
    void Follow();
    void Present() const;

    bool IsMinimised() const;
    /// How many frames a second are worth making.
    int FrameRate() const;

private:
    void Resize(engine::Resolution size) const;
    void ReportSize() const;
    void ReportResolutions() const;
    int Display() const;

    Surface surface;
    bool allowsFullScreen;
    std::optional<engine::ScreenSettings> applied;
};

} // namespace backend
