#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Data.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

/// Whether a search also looks at objects that are not active.
enum class Inactive { Skip, Include };

/// A named place in the world that carries components and other objects.
/// Made on its own it lies dormant, its components getting no hooks, until a scene adopts it.
class SceneObject final : public Tracked {
public:
    explicit SceneObject(std::string name) : name(std::move(name)) {}
    static void Describe(Schema<SceneObject>& schema);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// Where a scene file describes it, or what holds it. None for what no scene file describes.
    std::shared_ptr<const FileLine> Origin() const;
    void SetOrigin(std::shared_ptr<const FileLine> place) { origin = std::move(place); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    int Layer() const { return layer; }
    void SetLayer(int value) { layer = value; }

    bool IsActive() const { return active; }
    /// Active, like all of its ancestors.
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool on);

    /// Removes the object and all below it at the end of the frame. Until then scans and frame hooks pass them over.
    void Destroy();
    bool IsBeingDestroyed() const { return doomedInHierarchy; }

    // Hierarchy

    SceneObject* Parent() const { return parent && !parent->isSceneRoot ? parent : nullptr; }
    /// The ancestor without a parent, or this object if it has none: in a scene file being read, what holds all.
    SceneObject& Outermost();
    /// Keeps the place in the world. None moves the object to the top of the scene.
    void SetParent(SceneObject* newParent);
    std::span<const std::unique_ptr<SceneObject>> Children() const { return children; }
    SceneObject& CreateChild(std::string childName);
    /// Takes a dormant object in as the last child, which wakes it if this one is in a scene.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    /// Follows names from child to child, as in "Body/Head"; ".." is the parent and "." the object itself.
    SceneObject* FindChild(std::string_view path);
    /// This object and all below it, each before its children.
    std::vector<SceneObject*> Subtree(Inactive inactive = Inactive::Skip);
    /// A dormant copy of this object and all below it, with their settings.
    /// References that point inside the original point inside the copy.
    std::unique_ptr<SceneObject> Copy() const;

    // Placement

    glm::vec3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(glm::vec3 value);
    glm::quat LocalRotation() const { return localRotation; }
    void SetLocalRotation(glm::quat value);
    glm::vec3 LocalScale() const { return localScale; }
    void SetLocalScale(glm::vec3 value);

    glm::vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(glm::vec3 value);
    glm::quat Rotation() const;
    void SetRotation(glm::quat value);
    /// The product of the local scales down to here.
    glm::vec3 Scale() const;
    glm::vec3 Forward() const { return Rotation() * WorldForward; }

    glm::vec3 ToWorld(glm::vec3 localPoint) const;
    glm::vec3 ToLocal(glm::vec3 worldPoint) const;
    const glm::mat4& WorldMatrix() const {
        if (worldIsStale) {
            UpdateWorldMatrix();
        }
        return world;
    }
    /// Differs from its earlier values once the object has moved, turned or changed size in the world.
    std::uint32_t PlacementStamp() const {
        WorldMatrix();
        return placementStamp;
    }

    // Components

    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// On an active object of a scene the new component's `OnCreate` and `OnEnable` run at once.
    template <class T>
    T& Add() {
        return static_cast<T&>(Attach(std::make_unique<T>()));
    }
    Component& Attach(std::unique_ptr<Component> component);

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    /// The first on this object or below it.
    template <class T>
    T* GetInChildren(Inactive inactive = Inactive::Skip) {
        const std::vector<T*> found = GetAllInChildren<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) {
        std::vector<T*> found;
        for (const SceneObject* object : Subtree(inactive)) {
            object->Collect(found);
        }
        return found;
    }

    /// The nearest on this object or above it.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }

    /// Calls the action of that name, which takes no argument, on every component that has one. False if none has.
    bool CallAction(std::string_view action);

private:
    friend class Component;
    friend class Scene;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
    }

    void CollectSubtree(std::vector<SceneObject*>& found, Inactive inactive);
    /// Hands the scene and the inherited flags down from here, and runs the hooks that this calls for.
    void Refresh();
    void RemoveDestroyed();
    void MarkWorldStale();
    void UpdateWorldMatrix() const;

    std::string name;
    std::shared_ptr<const FileLine> origin;
    std::string tag;
    int layer = 0;

    Scene* scene = nullptr;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation = NoRotation;
    glm::vec3 localScale{1.0f};
    mutable glm::mat4 world{1.0f};
    mutable std::uint32_t placementStamp = 0;
    mutable bool worldIsStale = true;

    bool active = true;
    bool activeInHierarchy = false;
    bool doomed = false;
    bool doomedInHierarchy = false;
    bool isSceneRoot = false;
    bool survivesLoads = false;
};

} // namespace engine
