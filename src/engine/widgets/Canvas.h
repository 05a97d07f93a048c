#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// The top of an interface: a rectangle that covers the window. Later canvases lie over earlier ones.
class Canvas : public Widget {
public:
    /// Pixels to a canvas unit. Whatever the window, a canvas has at least 920 by 520 units, one way or the other.
    static float Scale();
    static bool IsPortrait();
};

} // namespace engine
