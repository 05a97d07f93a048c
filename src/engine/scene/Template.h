#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/Assets.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Reader;

/// A dormant object from which copies are brought into play.
class Template : public Asset {
public:
    static constexpr std::string_view Folder = "templates";
    static std::shared_ptr<Template> Create(const Data& data, Reader& reader);

    explicit Template(std::unique_ptr<SceneObject> prototype) : prototype(std::move(prototype)) {}

    /// The copy keeps the template's local placement.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// The copy stands unrotated at a point of the world before any of its hooks runs.
    SceneObject& InstantiateAt(glm::vec3 position, SceneObject* parent = nullptr) const;

private:
    std::unique_ptr<SceneObject> MakeCopy() const;

    std::unique_ptr<SceneObject> prototype;
};

} // namespace engine
