#pragma once

#include <variant>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Data;
class Reader;

/// One vector shape of a sprite. The format is told in docs/interface.md.
class SpriteShape {
public:
    static SpriteShape Read(const Data& data, Reader& reader);

    /// From the shape's edge to a point: negative inside.
    float Distance(glm::vec2 point) const;
    Color ColorAt(glm::vec2 point) const;
    /// How wide its edge fades.
    float Blur() const { return blur; }
    /// Whether it cuts into the shapes before it, in place of covering them.
    bool Erases() const { return erases; }

private:
    struct Box {
        float Distance(glm::vec2 point, float radius) const;
        glm::vec2 centre;
        glm::vec2 halfSize;
    };
    struct Sector {
        float Distance(glm::vec2 point, float radius) const;
        glm::vec2 centre;
        float inner;
        float outer;
        /// Unit vectors: through its middle, and along an edge if the middle ran along x.
        glm::vec2 middle;
        glm::vec2 edge;
        float gap;
    };
    struct Path {
        float Distance(glm::vec2 point, float radius) const;
        std::vector<glm::vec2> points;
        bool filled;
    };
    using Form = std::variant<Box, Sector, Path>;

    void ReadForm(const Data& data, Reader& reader);

    Form form;
    float radius = 0.0f;
    float outline = 0.0f;
    float blur = 0.0f;
    bool erases = false;
    Color color{1.0f};
    Color colorBelow{1.0f};
    /// The heights between which the two colours blend.
    glm::vec2 heights{};
};

} // namespace engine
