/*
 * Ties a shader's name to its file: Find and Read hand out a shader only if Locate finds the file,
 * and Source locates it anew at each call.
 */
#include "engine/graphics/Shader.h"

#include <fstream>
#include <iterator>

#include "engine/scene/Assets.h"

namespace engine {

std::optional<Shader> Shader::Find(std::string_view name) {
    Shader shader;
    shader.name = name;
    return shader.Locate() ? std::optional{shader} : std::nullopt;
}

Shader Shader::Read(const Data& data, Reader& /*reader*/) {
    const std::optional<Shader> shader = Find(data.Text());
    if (!shader) {
        data.Expected("the name of a shader");
    }
    return *shader;
}

std::string Shader::Source() const {
    // A file that can't be opened gives an empty text, not an error.
    std::ifstream file{Locate().value_or("")};
    return {std::istreambuf_iterator<char>{file}, {}};
}

std::optional<std::string> Shader::Locate() const {
    return Assets::Get().Locate("shaders/" + name + ".glsl");
}

} // namespace engine
