#pragma once

#include <glm/vec2.hpp>

namespace game {

class ISwipeHandler {
public:
    virtual ~ISwipeHandler() = default;

    /// The direction has length 1, with x to the right of the screen and y upward.
    virtual void OnSwipe(glm::vec2 swipeDirection) = 0;
};

} // namespace game
