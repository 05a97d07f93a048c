/*
 * Builds a program from a recipe and feeds it its uniforms. RecipeFor turns a look into shader
 * names and macros; the constructor makes source text of them, links it and lists the uniforms
 * that start with an underscore. Use then looks up a value for each of those by name. It has to
 * get a look and projection that fit the recipe, since the recipe decides which code is in the
 * program.
 */
#include "backend/ShaderProgram.h"

#include <array>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/graphics/Material.h"

namespace backend {
namespace {

using Text = std::array<GLchar, 1024>;

std::string SourceOf(std::string_view name) {
    const auto shader = engine::Shader::Find(name);
    // A missing shader becomes an #error line, so it fails to compile and is reported by name in
    // the same way as a faulty one.
    return shader ? shader->Source() : fmt::format("#error the shader {} is missing\n", name);
}

// The first match wins: the look's overrides, then its material, then the projection's material. A
// property that none of them has is zero.
glm::vec4 ValueOf(std::string_view name, const engine::Look& look, const engine::Projection* projection) {
    std::optional<glm::vec4> value = look.overrides ? look.overrides->Find(name) : std::nullopt;
    if (!value) {
        value = look.material->properties.Find(name);
    }
    if (!value && projection) {
        value = projection->material->properties.Find(name);
    }
    return value.value_or(glm::vec4{0.0f});
}

} // namespace

ShaderProgram::Recipe ShaderProgram::RecipeFor(const engine::Look& look, const engine::Projection* projection) {
    const engine::Material& material = *look.material;
    // The surface's shader comes first, as the constructor names the front one when it reports an
    // error.
    Recipe recipe{{material.shader.Name()}, material.keywords};
    if (material.blend != engine::Blend::Opaque) {
        recipe.macros.emplace_back("BLENDED");
    }
    if (projection) {
        recipe.shaders.push_back(projection->material->shader.Name());
        recipe.macros.emplace_back(look.coverage == engine::Coverage::Even ? "PROJECTED_EVENLY" : "PROJECTED");
    }
    return recipe;
}

ShaderProgram::ShaderProgram(const Recipe& recipe) : program(glCreateProgram()) {
    // The #version line has to open the source, so this head goes before everything else in both
    // stages.
    std::string head = "#version 300 es\nprecision highp float;\n";
    for (const std::string& macro : recipe.macros) {
        head += fmt::format("#define {}\n", macro);
    }
    std::string fragment = head + SourceOf("Fragment");
    for (const std::string& shader : recipe.shaders) {
        // Restarts the line count, so that a compiler message gives the line within that shader's
        // own text.
        fragment += "\n#line 1\n" + SourceOf(shader);
    }
    Attach(GL_VERTEX_SHADER, head + SourceOf("Vertex"));
    Attach(GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program);

    // A stage that did not compile makes the link fail too, so this one status covers both.
    GLint status = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &status);
    isLinked = status == GL_TRUE;
    if (isLinked) {
        FindUniforms();
    } else {
        Text text{};
        glGetProgramInfoLog(program, text.size(), nullptr, text.data());
        engine::Log::Error("The shader \"{}\" does not compile: {}{}", recipe.shaders.front(), complaints, text.data());
    }
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(program);
}

bool ShaderProgram::Use(const engine::Look& look, const glm::mat4& viewProjection,
                        const engine::Projection* projection) const {
    if (!isLinked) {
        return false;
    }
    glUseProgram(program);
    glUniformMatrix4fv(viewProjectionLocation, 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform4fv(colorLocation, 1, glm::value_ptr(look.material->color));
    if (projection) {
        // The size is passed as its inverse: 4 becomes 0.25.
        glUniform4fv(projectionLocation, 1, glm::value_ptr(glm::vec4{projection->corner, 1.0f / projection->size}));
    }
    for (const Property& property : properties) {
        // The value has four components even for a float, of which glUniform1fv with a count of 1
        // reads just the first.
        const glm::vec4 value = ValueOf(property.name, look, projection);
        (property.isFloat ? glUniform1fv : glUniform4fv)(property.location, 1, glm::value_ptr(value));
    }
    return true;
}

void ShaderProgram::Attach(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const GLchar* characters = source.c_str();
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);

    Text text{};
    glGetShaderInfoLog(shader, text.size(), nullptr, text.data());
    complaints += text.data();

    glAttachShader(program, shader);
    // This only marks the shader for deletion; it lives on while it is attached to the program.
    glDeleteShader(shader);
}

void ShaderProgram::FindUniforms() {
    viewProjectionLocation = glGetUniformLocation(program, "uViewProjection");
    colorLocation = glGetUniformLocation(program, "uColor");
    projectionLocation = glGetUniformLocation(program, "uProjection");
    // glUniform1i acts on the current program. The texture units never change, so they are set
    // once, and a uniform that the program lacks has location -1, which OpenGL ignores.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture"), MainUnit);
    glUniform1i(glGetUniformLocation(program, "uProjectedTexture"), ProjectedUnit);

    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    for (GLuint index = 0; index < static_cast<GLuint>(count); ++index) {
        Text name{};
        GLint length = 0;
        GLenum type = GL_NONE;
        glGetActiveUniform(program, index, name.size(), nullptr, &length, &type, name.data());
        if (name.front() == '_') {
            properties.push_back({name.data(), glGetUniformLocation(program, name.data()), type == GL_FLOAT});
        }
    }
}

} // namespace backend
