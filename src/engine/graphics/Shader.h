#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Data;
class Reader;

/// Names a file "shaders/NAME.glsl", which says what colour a surface has. "Lit" unless another is found.
class Shader {
public:
    static std::optional<Shader> Find(std::string_view name);
    static Shader Read(const Data& data, Reader& reader);

    const std::string& Name() const { return name; }
    std::string Source() const;

    bool operator==(const Shader&) const = default;

private:
    std::optional<std::string> Locate() const;

    std::string name = "Lit";
};

} // namespace engine
