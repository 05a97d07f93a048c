#pragma once

#include <map>
#include <vector>

#include "backend/RenderTarget.h"
#include "backend/ShaderProgram.h"
#include "backend/Uploads.h"

namespace engine {
class DrawList;
class ScreenList;
} // namespace engine

namespace backend {

/// What the last frame cost.
struct DrawCounts {
    int drawCalls = 0;
    int textureUploads = 0;
    /// How many meshes and textures the device holds.
    int residents = 0;
};

/// Draws with OpenGL ES 3.0. A context must be current for as long as it lives.
class GlRenderer {
public:
    GlRenderer();

    /// Draws at the screen's size and quality level, out of sight until it is presented.
    void Draw(const engine::DrawList& list);
    /// Copies the picture to the window's back buffer.
    void Present() { target.Present(); }
    /// The picture, top row first.
    std::vector<engine::Pixel> ReadPixels() { return target.ReadPixels(); }
    const DrawCounts& Counts() const { return counts; }

private:
    void DrawPass(const engine::CameraPass& pass);
    void DrawOnScreen(const engine::ScreenList& screen);
    void DrawBatch(const engine::Batch& batch, const glm::mat4& viewProjection, const engine::Projection* projection);
    void DrawInstances(const engine::Batch& batch);
    void DrawTriangles(const engine::Batch& batch);
    void BindTexture(GLuint unit, const engine::Texture* texture, engine::Filter filter);

    RenderTarget target;
    Uploads uploads;
    std::map<ShaderProgram::Recipe, ShaderProgram> programs;
    GlVertexArray vertexArray;
    GlBuffer looseVertices;
    GlBuffer instances;
    /// One instance that changes nothing, for triangles that are in their place already.
    GlBuffer plainInstance;
    GlSampler pointSampler;
    GlSampler linearSampler;
    engine::Texture white{1, 1, engine::Filter::Point};
    DrawCounts counts;
};

} // namespace backend
