/*
 * Holds a frame in framebuffers of its own and copies it out on request. Begin binds the drawing
 * buffer and renews its storage when the size or sample count changes; Present and ReadPixels
 * merge the samples first if there are any. Both change the framebuffer bindings, so each frame
 * has to start with Begin.
 */
#include "backend/RenderTarget.h"

#include <algorithm>

namespace backend {

void RenderTarget::Begin(engine::Resolution newSize, int newSamples) {
    if (size != newSize || samples != newSamples) {
        size = newSize;
        samples = newSamples;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawn);
    glViewport(0, 0, size.width, size.height);
}

void RenderTarget::Present() {
    BindForReading();
    CopyTo(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::vector<engine::Pixel> RenderTarget::ReadPixels() {
    BindForReading();
    const std::ptrdiff_t width = size.width;
    std::vector<engine::Pixel> pixels(static_cast<std::size_t>(width * size.height));
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped around the middle. Of 5 rows, 0
    // trades with 4 and 1 with 3, while 2 stays.
    for (int row = 0; row < size.height / 2; ++row) {
        const auto first = pixels.begin() + row * width;
        std::swap_ranges(first, first + width, pixels.end() - (row + 1) * width);
    }
    return pixels;
}

void RenderTarget::Allocate() {
    const auto attach = [&](GLuint framebuffer, GLenum place, GLuint buffer, GLenum format, int sampleCount) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, format, size.width, size.height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, place, GL_RENDERBUFFER, buffer);
    };
    attach(drawn, GL_COLOR_ATTACHMENT0, drawnColor, GL_RGB8, samples);
    attach(drawn, GL_DEPTH_ATTACHMENT, drawnDepth, GL_DEPTH_COMPONENT24, samples);
    // A sample count of 0 gives plain storage, which the samples are merged into.
    attach(resolved, GL_COLOR_ATTACHMENT0, resolvedColor, GL_RGB8, 0);
}

// Samples can only be merged into a buffer of the same format, which the window's need not be.
void RenderTarget::BindForReading() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn);
    if (samples > 0) {
        CopyTo(resolved);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved);
    }
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Merging samples requires equal rectangles in OpenGL ES, so this copy cannot scale.
    glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

} // namespace backend
