#pragma once

#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class Data;
class Reader;

/// Straight between its points and level beyond them. In data: a list of [x, y] by rising x.
struct SoundCurve {
    static SoundCurve Read(const Data& data, Reader& reader);

    float At(float x) const;

    std::vector<glm::vec2> points{{0.0f, 0.0f}};
};

} // namespace engine
