#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Service.h"

namespace engine {

/// A size in pixels.
struct Resolution {
    int width = 1280;
    int height = 720;

    auto operator<=>(const Resolution&) const = default;
};

/// A part of the picture, in pixels from the lower left.
struct ScreenArea {
    glm::vec2 min{};
    glm::vec2 max{};

    /// Nothing for an area that is empty.
    float Size() const {
        const glm::vec2 extent = glm::max(max - min, 0.0f);
        return extent.x * extent.y;
    }
};

/// What the game asks of its window. The host carries out changes after each frame.
struct ScreenSettings {
    /// The size of the window; full screen always takes that of the desktop.
    Resolution resolution;
    bool fullScreen = true;
    bool verticalSync = true;
    /// Frames a second at most; anything below 1 is unlimited.
    int frameCap = 60;
    bool neverSleeps = false;
};

/// The surface on which the game is shown.
class Screen : public Service<Screen> {
public:
    static constexpr std::array<std::string_view, 3> QualityNames{"Low", "Medium", "High"};

    ScreenSettings settings;

    /// The present size of the picture.
    Resolution CurrentResolution() const { return size; }
    /// The same as a vector.
    glm::vec2 Size() const { return {size.width, size.height}; }
    /// From the smallest to the largest.
    const std::vector<Resolution>& SupportedResolutions() const { return supported; }

    /// A position in `QualityNames`.
    int QualityLevel() const { return quality; }
    void SetQualityLevel(int level) { quality = std::clamp(level, 0, BestQuality); }

    /// The part of the picture that no panel over the play hides, as of the interface's last placement; empty until
    /// then.
    ScreenArea FreeArea() const { return freeArea; }
    /// For the interface.
    void ReportFreeArea(ScreenArea value) { freeArea = value; }

    // For the host.

    void ReportSize(Resolution value) { size = {std::max(value.width, 1), std::max(value.height, 1)}; }
    void ReportSupportedResolutions(std::vector<Resolution> value) { supported = std::move(value); }

private:
    static constexpr int BestQuality = QualityNames.size() - 1;

    Resolution size;
    std::vector<Resolution> supported{size};
    ScreenArea freeArea;
    int quality = BestQuality;
};

} // namespace engine
