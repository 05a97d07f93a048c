#pragma once

#include <compare>
#include <string>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/graphics/CameraPass.h"

namespace backend {

/// The shaders that draw one kind of surface. If they do not compile, that is logged and they draw nothing.
class ShaderProgram {
public:
    /// The texture units that it reads.
    static constexpr GLuint MainUnit = 0;
    static constexpr GLuint ProjectedUnit = 1;

    struct Recipe {
        std::vector<std::string> shaders;
        std::vector<std::string> macros;

        auto operator<=>(const Recipe&) const = default;
    };
    static Recipe RecipeFor(const engine::Look& look, const engine::Projection* projection);

    explicit ShaderProgram(const Recipe& recipe);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    /// Makes it current, with every uniform set. False if it cannot draw.
    bool Use(const engine::Look& look, const glm::mat4& viewProjection, const engine::Projection* projection) const;

private:
    struct Property {
        std::string name;
        GLint location;
        bool isFloat;
    };

    void Attach(GLenum stage, const std::string& source);
    void FindUniforms();

    GLuint program;
    bool isLinked = false;
    std::string complaints;
    GLint viewProjectionLocation = -1;
    GLint colorLocation = -1;
    GLint projectionLocation = -1;
    std::vector<Property> properties;
};

} // namespace backend
