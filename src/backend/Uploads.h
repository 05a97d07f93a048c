#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "backend/GlObject.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Texture.h"

namespace backend {

/// The device's copies of the meshes and textures that have been drawn, kept for as long as those live.
class Uploads {
public:
    /// Call before each frame: a newcomer may have the address of one that is gone.
    void ForgetDead();

    /// Binds the mesh's vertex and index buffers.
    void Bind(const engine::Mesh& mesh);
    /// Binds the texture to the active unit. True if its pixels had to be uploaded.
    bool Bind(const engine::Texture& texture);

    int Count() const { return static_cast<int>(meshes.size() + textures.size()); }

private:
    struct MeshCopy {
        engine::Lifetime original;
        GlBuffer vertices;
        GlBuffer triangles;
    };
    struct TextureCopy {
        engine::Lifetime original;
        GlTexture pixels;
        std::uint64_t version = 0;
    };

    std::map<const engine::Mesh*, MeshCopy> meshes;
    std::map<const engine::Texture*, TextureCopy> textures;
};

/// Fills the buffer that is bound to `target`.
template <class T>
void FillBuffer(GLenum target, std::span<const T> contents, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(contents.size_bytes()), contents.data(), usage);
}

} // namespace backend
