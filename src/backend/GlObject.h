/*
 * Ties an OpenGL name to the lifetime of a C++ object: the constructor generates it and the
 * destructor deletes it, with the pair of functions chosen by the template arguments.
 */
#pragma once

#include <GLES3/gl3.h>

namespace backend {

/// Owns one OpenGL object, which must go before its context does.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    ~GlObject() { Delete(1, &name); }
    // A copy would delete the same name a second time.
    GlObject(const GlObject&) = delete;
    GlObject& operator=(const GlObject&) = delete;

    // Implicit, so that the object can be passed straight to OpenGL calls.
    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

} // namespace backend
