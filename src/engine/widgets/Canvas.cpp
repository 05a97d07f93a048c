#include "engine/widgets/Canvas.h"

#include <algorithm>

#include "engine/graphics/Screen.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

constexpr float UsualShortSide = 720.0f;
constexpr float LeastShortSide = 520.0f;
constexpr float LeastLongSide = 920.0f;
/// On a small screen the canvas gives up units before its controls get too small for a finger.
constexpr float FingerScale = 0.75f;

} // namespace

ENGINE_COMPONENT(Canvas);

float Canvas::Scale() {
    const glm::vec2 window = Screen::Get().Size();
    const auto [shortSide, longSide] = std::minmax(window.x, window.y);
    return std::min(
        {std::max(shortSide / UsualShortSide, FingerScale), shortSide / LeastShortSide, longSide / LeastLongSide});
}

bool Canvas::IsPortrait() {
    return Screen::Get().Size().y > Screen::Get().Size().x;
}

} // namespace engine
