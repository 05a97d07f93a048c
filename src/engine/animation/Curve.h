#pragma once

#include <array>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Data;
class Reader;

/// How a value gets from one key to the next. "Back" overshoots a little, and "Step" jumps on arrival.
enum class Easing { Smooth, Linear, In, Out, Back, Step };

constexpr auto EnumNames(Easing /*value*/) {
    return std::array{"Smooth", "Linear", "In", "Out", "Back", "Step"};
}

/// A vector that changes along a phase from 0 to 1.
class Curve {
public:
    /// A constant, or keys [phase, value] or [phase, value, easing] in rising order. An easing leads into its key.
    static Curve Read(const Data& data, Reader& reader);

    /// Beyond its outer keys a curve holds their values, unless it loops from the last to the first.
    glm::vec3 At(float phase, bool loops) const;

private:
    struct Key {
        float phase = 0.0f;
        glm::vec3 value{};
        Easing easing = Easing::Smooth;
    };

    std::vector<Key> keys;
};

} // namespace engine
