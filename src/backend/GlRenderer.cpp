/*
 * Turns a draw list into OpenGL calls: one camera pass after another, then the on-screen
 * triangles, all into the render target that Draw binds first. A pass streams its vertices and
 * instances into shared buffers before its batches run, because a batch only holds a range within
 * them. Programs and uploads outlive the frame; a batch finds its program by recipe, binds its
 * texture, sets blending and then draws. OpenGL state carries over from batch to batch, so each
 * one sets whatever an earlier one may have changed.
 */
#include "backend/GlRenderer.h"

#include <array>
#include <cstddef>

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Material.h"

namespace backend {
namespace {

using engine::Blend;
using engine::Instance;
using engine::Vertex;

/// Every OpenGL ES 3.0 device has four samples.
constexpr std::array<int, engine::Screen::QualityNames.size()> SamplesByQuality{0, 2, 4};

/// An input of the vertex stage. They are listed by location, the instance's after the vertex's.
struct Attribute {
    GLint floats;
    std::size_t offset;
};
constexpr std::array<Attribute, 5> VertexAttributes{{{3, offsetof(Vertex, position)},
                                                     {3, offsetof(Vertex, normal)},
                                                     {4, offsetof(Vertex, color)},
                                                     {2, offsetof(Vertex, uv)},
                                                     {1, offsetof(Vertex, glow)}}};
// A matrix input takes four locations, one for each column, so world is split into four entries 16
// bytes apart. After the five vertex attributes, tint gets location 5 and world 6 to 9.
constexpr std::array<Attribute, 5> InstanceAttributes{{{4, offsetof(Instance, tint)},
                                                       {4, offsetof(Instance, world)},
                                                       {4, offsetof(Instance, world) + sizeof(glm::vec4)},
                                                       {4, offsetof(Instance, world) + 2 * sizeof(glm::vec4)},
                                                       {4, offsetof(Instance, world) + 3 * sizeof(glm::vec4)}}};

// Each pointer is tied to the buffer that is bound to GL_ARRAY_BUFFER at the time of the call, so
// the caller binds first. Locations count up from the given one, and start shifts every offset by
// that many bytes.
void PointAttributes(std::span<const Attribute> attributes, GLuint location, GLsizei stride, std::size_t start) {
    for (const Attribute& attribute : attributes) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
        const auto* offset = reinterpret_cast<const void*>(start + attribute.offset);
        glVertexAttribPointer(location++, attribute.floats, GL_FLOAT, GL_FALSE, stride, offset);
    }
}

void ReadVerticesFromBoundBuffer() {
    PointAttributes(VertexAttributes, 0, sizeof(Vertex), 0);
}

// An instanced draw in OpenGL ES 3.0 cannot start at a later instance, so the pointers move
// instead: with first = 3 every offset begins 3 * sizeof(Instance) bytes into the buffer.
void ReadInstancesFrom(GLuint buffer, std::size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    PointAttributes(InstanceAttributes, VertexAttributes.size(), sizeof(Instance), first * sizeof(Instance));
}

template <class T>
void Stream(GLuint buffer, std::span<const T> contents) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    FillBuffer(GL_ARRAY_BUFFER, contents, GL_STREAM_DRAW);
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

// A sampler object overrides the texture's own settings, so one texture can be read with either
// filter. The filters name no mipmaps, as Uploads gives a texture a single level.
void SetUpSampler(GLuint sampler, GLint filter) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void SetUpBlending(const engine::Material& material) {
    Switch(GL_BLEND, material.blend != Blend::Opaque);
    // With alpha 0.5, a source of 0.5 over 0.4 gives 0.25 + 0.4 = 0.65 when additive and 0.25 +
    // 0.2 = 0.45 otherwise. For opaque materials blending is off and this has no effect.
    glBlendFunc(GL_SRC_ALPHA, material.blend == Blend::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // Without the depth test OpenGL writes no depth either, so a material on top leaves the depth
    // buffer as it was.
    Switch(GL_DEPTH_TEST, !material.onTop);
    // Blended surfaces are hidden by nearer opaque ones but do not hide what is drawn after them.
    glDepthMask(material.blend == Blend::Opaque ? GL_TRUE : GL_FALSE);
}

} // namespace

GlRenderer::GlRenderer() {
    white.EditPixels().front() = engine::Pixel{255};
    SetUpSampler(pointSampler, GL_NEAREST);
    SetUpSampler(linearSampler, GL_LINEAR);
    const Instance plain;
    Stream<Instance>(plainInstance, {&plain, 1});

    glBindVertexArray(vertexArray);
    // Divisor 0 steps an attribute for each vertex, divisor 1 for each instance. Both settings
    // belong to the bound vertex array, so it has to be bound before this loop.
    for (GLuint location = 0; location < VertexAttributes.size() + InstanceAttributes.size(); ++location) {
        glEnableVertexAttribArray(location);
        glVertexAttribDivisor(location, location < VertexAttributes.size() ? 0 : 1);
    }
    // OpenGL takes counterclockwise triangles as front faces unless told otherwise; the culling in
    // DrawBatch depends on this.
    glFrontFace(GL_CW);
    // Lets a surface at exactly the same depth draw over an earlier one, which the default GL_LESS
    // would reject.
    glDepthFunc(GL_LEQUAL);
}

void GlRenderer::Draw(const engine::DrawList& list) {
    const engine::Screen& screen = engine::Screen::Get();
    counts = {};
    uploads.ForgetDead();
    // Binds the framebuffer, so it has to precede the clears and draws.
    target.Begin(screen.CurrentResolution(), SamplesByQuality[static_cast<std::size_t>(screen.QualityLevel())]);

    const engine::Color background = list.Background();
    glClearColor(background.r, background.g, background.b, 1.0f);
    // Only the colour is cleared here. Depth is cleared by each pass, so a later camera draws over
    // an earlier one whatever their depths.
    glClear(GL_COLOR_BUFFER_BIT);
    for (const engine::CameraPass& pass : list.Passes()) {
        DrawPass(pass);
    }
    DrawOnScreen(list.OnScreen());
    counts.residents = uploads.Count();
}

void GlRenderer::DrawPass(const engine::CameraPass& pass) {
    // glClear obeys the depth mask, which a blended batch may have left off; the depth clear would
    // then do nothing.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    Stream(looseVertices, pass.Vertices());
    Stream(instances, pass.Instances());

    const engine::Projection* projection = pass.GetProjection() ? &*pass.GetProjection() : nullptr;
    // Bound once for the whole pass, as DrawBatch touches only the main unit.
    if (projection) {
        // Whatever its own filter: the blend between neighbouring texels is what a shader shapes its edges from.
        BindTexture(ShaderProgram::ProjectedUnit, projection->material->mainTexture.get(), engine::Filter::Linear);
    }
    for (const engine::Batch& batch : pass.Batches()) {
        // A null projection also picks a recipe without the projection's shader.
        DrawBatch(batch, pass.ViewProjection(), batch.look.material->receivesProjection ? projection : nullptr);
    }
}

void GlRenderer::DrawOnScreen(const engine::ScreenList& screen) {
    Stream(looseVertices, screen.Vertices());
    const glm::vec2 size = engine::Screen::Get().Size();
    const std::shared_ptr<engine::Material> material = engine::Material::Named("Marker");
    // Copied, because the material is replaced. The batch holds a bare pointer, so the shared
    // pointer outside the loop keeps the material alive.
    for (engine::Batch batch : screen.Batches()) {
        batch.look.material = material.get();
        DrawBatch(batch, glm::ortho(0.0f, size.x, 0.0f, size.y), nullptr);
    }
}

void GlRenderer::DrawBatch(const engine::Batch& batch, const glm::mat4& viewProjection,
                           const engine::Projection* projection) {
    const engine::Look& look = batch.look;
    const ShaderProgram::Recipe recipe = ShaderProgram::RecipeFor(look, projection);
    // Builds a program in place when its recipe is new. One that failed to link stays in the map
    // too, so it is not compiled again for every batch; its batches are skipped and not counted.
    if (!programs.try_emplace(recipe, recipe).first->second.Use(look, viewProjection, projection)) {
        return;
    }
    BindTexture(ShaderProgram::MainUnit, look.texture,
                look.texture ? look.texture->GetFilter() : engine::Filter::Point);
    SetUpBlending(*look.material);
    // Loose triangles show from both sides, whatever their winding.
    Switch(GL_CULL_FACE, look.mesh != nullptr);
    if (look.mesh) {
        DrawInstances(batch);
    } else {
        DrawTriangles(batch);
    }
    ++counts.drawCalls;
}

// The order matters: the vertex pointers need the mesh's buffer, which is still bound from the
// upload, and reading the instances then binds another.
void GlRenderer::DrawInstances(const engine::Batch& batch) {
    uploads.Bind(*batch.look.mesh);
    ReadVerticesFromBoundBuffer();
    ReadInstancesFrom(instances, batch.first);
    // The count is in indices, three to a triangle: 12 triangles make 36. The null pointer means
    // the start of the bound index buffer.
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(3 * batch.look.mesh->Triangles().size()),
                            GL_UNSIGNED_INT, nullptr, static_cast<GLsizei>(batch.count));
}

void GlRenderer::DrawTriangles(const engine::Batch& batch) {
    glBindBuffer(GL_ARRAY_BUFFER, looseVertices);
    ReadVerticesFromBoundBuffer();
    // glDrawArrays draws a single instance, so all vertices read this one. Here batch.first counts
    // vertices, not instances.
    ReadInstancesFrom(plainInstance, 0);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(batch.count));
}

void GlRenderer::BindTexture(GLuint unit, const engine::Texture* texture, engine::Filter filter) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindSampler(unit, filter == engine::Filter::Point ? GLuint{pointSampler} : GLuint{linearSampler});
    // Uploads binds to the active unit, so the unit is chosen above. White takes the place of a
    // missing texture.
    if (uploads.Bind(texture ? *texture : white)) {
        ++counts.textureUploads;
    }
}

} // namespace backend
