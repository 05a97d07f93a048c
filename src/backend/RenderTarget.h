#pragma once

#include <vector>

#include "backend/GlObject.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Texture.h"

namespace backend {

/// The buffers that a frame is drawn into, so that antialiasing can change without a new window.
class RenderTarget {
public:
    /// Directs drawing here. With 0 samples edges are not smoothed.
    void Begin(engine::Resolution newSize, int newSamples);
    /// Copies the picture to the window.
    void Present();
    /// The picture, top row first.
    std::vector<engine::Pixel> ReadPixels();

private:
    void Allocate();
    void BindForReading();
    void CopyTo(GLuint framebuffer) const;

    engine::Resolution size{0, 0};
    int samples = 0;
    GlFramebuffer drawn;
    GlRenderbuffer drawnColor;
    GlRenderbuffer drawnDepth;
    GlFramebuffer resolved;
    GlRenderbuffer resolvedColor;
};

} // namespace backend
