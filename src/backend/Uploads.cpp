/*
 * Keeps OpenGL copies of meshes and textures under the addresses of their originals. Contents are
 * sent when a copy has no living original yet, and a texture's again when its version changes.
 */
#include "backend/Uploads.h"

#include <utility>

namespace backend {

void Uploads::ForgetDead() {
    const auto isDead = [](const auto& entry) { return !entry.second.original.IsAlive(); };
    std::erase_if(meshes, isDead);
    std::erase_if(textures, isDead);
}

void Uploads::Bind(const engine::Mesh& mesh) {
    MeshCopy& copy = meshes[&mesh];
    glBindBuffer(GL_ARRAY_BUFFER, copy.vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.triangles);
    if (!copy.original.IsAlive()) {
        copy.original = mesh.GetLifetime();
        FillBuffer(GL_ARRAY_BUFFER, mesh.Vertices(), GL_STATIC_DRAW);
        FillBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.Triangles(), GL_STATIC_DRAW);
    }
}

bool Uploads::Bind(const engine::Texture& texture) {
    TextureCopy& copy = textures[&texture];
    glBindTexture(GL_TEXTURE_2D, copy.pixels);
    if (!copy.original.IsAlive()) {
        copy.original = texture.GetLifetime();
        // This storage is immutable and cannot be made twice for one copy. ForgetDead therefore
        // has to drop a dead texture's entry before another texture at the same address is bound.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.Width(), texture.Height());
    }
    // Stores the new version and compares the old one, so unchanged pixels are not sent again.
    if (std::exchange(copy.version, texture.Version()) == texture.Version()) {
        return false;
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, texture.Width(), texture.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                    texture.Pixels().data());
    return true;
}

} // namespace backend
