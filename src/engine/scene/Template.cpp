/*
 * Builds a dormant prototype from a description and brings copies of it into the scene. A copy is
 * named and placed before the scene adopts it, since adoption is what wakes it.
 */
#include "engine/scene/Template.h"

#include <glm/ext/quaternion_common.hpp>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"

namespace engine {

std::shared_ptr<Template> Template::Create(const Data& data, Reader& /*reader*/) {
    return std::make_shared<Template>(ReadObject(data));
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    return Scene::Get().Adopt(MakeCopy(), parent);
}

SceneObject& Template::InstantiateAt(glm::vec3 position, SceneObject* parent) const {
    auto copy = MakeCopy();
    copy->SetLocalPosition(parent ? parent->ToLocal(position) : position);
    // Cancels the parent's rotation: below a parent turned by 90 degrees the copy gets -90 and
    // ends up unrotated.
    copy->SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) : NoRotation);
    return Scene::Get().Adopt(std::move(copy), parent);
}

std::unique_ptr<SceneObject> Template::MakeCopy() const {
    auto copy = prototype->Copy();
    if (copy->Name() == UnnamedObject && !name.empty()) {
        copy->SetName(name);
    }
    return copy;
}

} // namespace engine
