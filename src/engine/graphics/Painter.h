#pragma once

#include <glm/mat3x3.hpp>

#include "engine/core/Geometry.h"

namespace engine {

class CameraPass;
class SceneObject;
class ScreenList;
class Sprite;
struct TextLayout;
class Texture;

/// Draws sprites and text on a plane whose y runs upward.
class Painter {
public:
    void Fill(glm::vec2 centre, glm::vec2 size, Color color) const;
    void DrawSprite(const Sprite& sprite, glm::vec2 centre, glm::vec2 size, Color color) const;
    /// `color` serves outside colour mark-up, and its alpha everywhere.
    void DrawText(const TextLayout& text, glm::vec2 topLeft, float fontSize, Color color) const;

protected:
    struct Quad {
        const Texture* texture = nullptr;
        glm::vec2 min{};
        glm::vec2 max{};
        Color color{1.0f};
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{1.0f};
    };

    explicit Painter(float pixelsPerUnit) : pixelsPerUnit(pixelsPerUnit) {}
    ~Painter() = default;

    float PixelsPerUnit() const { return pixelsPerUnit; }

private:
    virtual void Add(const Quad& quad) const = 0;
    /// The nearest corner of a pixel, where the plane lies on the pixel grid.
    virtual glm::vec2 Snapped(glm::vec2 point) const { return point; }
    void DrawSliced(const Sprite& sprite, glm::vec2 min, glm::vec2 max, Color color) const;

    float pixelsPerUnit;
};

/// Paints over the picture of the world.
class ScreenPainter final : public Painter {
public:
    /// `pixelsPerUnit` is the plane's scale at rest; while `toScreen` animates it, pictures are merely stretched.
    ScreenPainter(ScreenList& list, const glm::mat3& toScreen, float pixelsPerUnit, float alpha)
        : Painter(pixelsPerUnit), list(list), toScreen(toScreen), alpha(alpha) {}

private:
    void Add(const Quad& quad) const override;
    glm::vec2 Snapped(glm::vec2 point) const override;

    ScreenList& list;
    glm::mat3 toScreen;
    float alpha;
};

/// Paints on an object's xy plane. It reads rightly to a camera that looks along the object's forward axis.
class WorldPainter final : public Painter {
public:
    /// Its unit in world units: about a canvas unit under the usual camera, so that a border looks the same in both.
    static constexpr float Unit = 1.0f / 72.0f;

    WorldPainter(CameraPass& pass, const SceneObject& object);

    /// The box around an area of so many world units about the object's origin.
    static Bounds BoundsOf(const SceneObject& object, glm::vec2 size);

private:
    void Add(const Quad& quad) const override;

    CameraPass& pass;
    glm::mat4 toWorld;
};

} // namespace engine
