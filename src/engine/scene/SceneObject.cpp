/*
 * Keeps a tree of objects in step with the scene that it hangs in. Objects own their children and
 * components, while `parent` and `scene` are plain back pointers. Changes of parent, activity or
 * doom end in `Refresh`, which hands the scene and flags down and then lets components react.
 * Outside a scene it returns at once, so dormant trees can be built and copied without waking
 * anything.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {
namespace {

std::unique_ptr<SceneObject> CopyStructure(const SceneObject& original, CopyMap& copies) {
    auto copy = std::make_unique<SceneObject>(original.Name());
    copies.Add(original, *copy);
    copy->SetTag(original.Tag());
    copy->SetLayer(original.Layer());
    copy->SetActive(original.IsActive());
    copy->SetLocalPosition(original.LocalPosition());
    copy->SetLocalRotation(original.LocalRotation());
    copy->SetLocalScale(original.LocalScale());
    for (const auto& component : original.Components()) {
        copies.Add(*component, copy->Attach(component->Type().Create()));
    }
    for (const auto& child : original.Children()) {
        copy->Adopt(CopyStructure(*child, copies));
    }
    return copy;
}

// Runs only once `CopyStructure` has paired every object and component, because a setting may
// refer to something further on in the tree.
void CopySettings(const SceneObject& original, const CopyMap& copies) {
    for (const auto& component : original.Components()) {
        component->Type().CopySettings(*component, *copies.Map(component.get()), copies);
    }
    for (const auto& child : original.Children()) {
        CopySettings(*child, copies);
    }
}

} // namespace

void SceneObject::Describe(Schema<SceneObject>& schema) {
    schema.Action("SetActive", &SceneObject::SetActive);
}

void SceneObject::SetActive(bool on) {
    if (active != on) {
        active = on;
        Refresh();
    }
}

void SceneObject::Destroy() {
    doomed = true;
    Refresh();
}

void SceneObject::SetParent(SceneObject* newParent) {
    Require(scene != nullptr, "a dormant object was given a new parent");
    SceneObject& target = newParent ? *newParent : scene->root;
    if (&target == parent) {
        return;
    }
    // A cycle would cut the branch off from the scene and make upward recursions such as
    // `Rotation` endless.
    for (const SceneObject* above = &target; above; above = above->parent) {
        Require(above != this, "an object was put below itself");
    }

    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = Scale();
    const auto place = std::ranges::find(parent->children, this, &std::unique_ptr<SceneObject>::get);
    // The two lists differ, since the same parent was ruled out above, so growing one leaves
    // `place` valid. The move empties the slot, and erasing it destroys nothing.
    target.children.push_back(std::move(*place));
    parent->children.erase(place);
    parent = &target;

    // The setters mark the matrix only when a local value changes, so a new parent with unchanged
    // local numbers would go unnoticed.
    MarkWorldStale();
    SetPosition(position);
    SetRotation(rotation);
    const glm::vec3 inherited = target.Scale();
    // A world scale of 2 below a parent of scale 4 becomes a local 0.5. If an axis of the parent
    // is 0, there is no such quotient and the local scale stays.
    if (inherited.x * inherited.y * inherited.z != 0.0f) {
        SetLocalScale(scale / inherited);
    }
    Refresh();
}

SceneObject& SceneObject::CreateChild(std::string childName) {
    return Adopt(std::make_unique<SceneObject>(std::move(childName)));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *children.emplace_back(std::move(child));
    adopted.parent = this;
    // The matrix may have been worked out while the child stood alone.
    adopted.MarkWorldStale();
    adopted.Refresh();
    return adopted;
}

// Takes one step per call: "Body/Head" finds "Body" here, then asks it for "Head". The first child
// of a name wins, active or not. Unlike `Parent`, ".." can reach the scene root.
SceneObject* SceneObject::FindChild(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    SceneObject* next = this;
    if (step == "..") {
        next = parent;
    } else if (step != ".") {
        const auto found = std::ranges::find(children, step, &SceneObject::name);
        next = found == children.end() ? nullptr : found->get();
    }
    return next && slash != std::string_view::npos ? next->FindChild(path.substr(slash + 1)) : next;
}

std::vector<SceneObject*> SceneObject::Subtree(Inactive inactive) {
    std::vector<SceneObject*> found;
    CollectSubtree(found, inactive);
    return found;
}

SceneObject& SceneObject::Outermost() {
    SceneObject* outermost = this;
    while (outermost->Parent()) {
        outermost = outermost->Parent();
    }
    return *outermost;
}

// The starting object is listed even if inactive, and a skipped child takes its whole branch with
// it.
void SceneObject::CollectSubtree(std::vector<SceneObject*>& found, Inactive inactive) {
    found.push_back(this);
    for (const auto& child : children) {
        if (child->active || inactive == Inactive::Include) {
            child->CollectSubtree(found, inactive);
        }
    }
}

std::shared_ptr<const FileLine> SceneObject::Origin() const {
    const SceneObject* described = this;
    while (!described->origin && described->parent) {
        described = described->parent;
    }
    return described->origin;
}

std::unique_ptr<SceneObject> SceneObject::Copy() const {
    CopyMap copies;
    auto copy = CopyStructure(*this, copies);
    CopySettings(*this, copies);
    return copy;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.type = &ComponentType::Of(added);
    added.executionOrder = added.type->GetDescription().executionOrder;
    if (scene) {
        // The new component is already in `components`, so a sibling that requires its type in
        // turn finds it instead of adding another.
        added.type->AddRequirements(*this);
        scene->Register(added);
        added.Synchronise();
    }
    return added;
}

bool SceneObject::CallAction(std::string_view action) {
    bool called = false;
    for (Component* component : GetAll<Component>()) {
        const ActionInfo* found = component->Type().GetDescription().FindAction(action);
        if (found && !found->readArgument) {
            found->call(*component, {});
            called = true;
        }
    }
    return called;
}

void SceneObject::Refresh() {
    if (!isSceneRoot && !(parent && parent->scene)) {
        return;
    }
    ComponentList touched;
    // Parents come first, so `above` already holds its new scene and flags. This object leads the
    // list, which sets `scene` before the loop uses it.
    for (SceneObject* object : Subtree(Inactive::Include)) {
        const SceneObject& above = object->isSceneRoot ? *object : *object->parent;
        const bool arrives = std::exchange(object->scene, above.scene) == nullptr;
        object->activeInHierarchy = object->active && above.activeInHierarchy;
        object->doomedInHierarchy = object->doomed || above.doomedInHierarchy;
        scene->destructionPending |= object->doomedInHierarchy;
        for (const auto& component : object->components) {
            if (arrives) {
                scene->Register(*component);
            }
            touched.Insert(*component);
        }
    }
    // Hooks wait until the whole branch has its new state, or one could meet a child with old
    // flags.
    touched.ForEach([](Component& component) { component.Synchronise(); });
}

void SceneObject::RemoveDestroyed() {
    std::erase_if(components, [](const auto& component) { return component->retired; });
    // The object's own flag is enough here, as descendants go with the ancestor that owns them.
    std::erase_if(children, [](const auto& child) { return child->doomed; });
    for (const auto& child : children) {
        child->RemoveDestroyed();
    }
}

} // namespace engine
