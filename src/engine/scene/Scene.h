#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"
#include "engine/scene/ComponentList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// Owns the objects that are in play, finds their components and runs their hooks.
/// Scans go by execution order, then by order of creation, and cost only as much as they find.
/// The pointers they give are good until the end of the frame.
class Scene : public Service<Scene> {
public:
    Scene();
    ~Scene();

    SceneObject& Create(std::string name) { return root.CreateChild(std::move(name)); }
    /// Brings a dormant object into play, below `parent` or at the top.
    SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent = nullptr);
    /// Moves the object to the top of the scene and leaves it there when another scene loads.
    static void KeepAcrossLoads(SceneObject& object);

    /// The first object of that name, active or not.
    SceneObject* Find(std::string_view name);
    /// The active objects with that tag, each before its children.
    std::vector<SceneObject*> Tagged(std::string_view tag);

    template <class T>
    T* First(Inactive inactive = Inactive::Skip) {
        return static_cast<T*>(ListOf<T>().FindIf([=](const Component& found) { return IsScanned(found, inactive); }));
    }

    /// The first on an active object for which `matches` is true.
    template <class T, class Predicate>
    T* FirstWhere(Predicate matches) {
        return static_cast<T*>(ListOf<T>().FindIf([&](Component& found) {
            return IsScanned(found, Inactive::Skip) && std::invoke(matches, static_cast<T&>(found));
        }));
    }

    template <class T>
    std::vector<T*> All(Inactive inactive = Inactive::Skip) {
        std::vector<T*> all;
        ForEach<T>([&](T& found) { all.push_back(&found); }, inactive);
        return all;
    }

    /// Like `All`, without allocating. `visit` may create and destroy.
    template <class T, class Visitor>
    void ForEach(Visitor visit, Inactive inactive = Inactive::Skip) {
        ListOf<T>().ForEach([&](Component& found) {
            if (IsScanned(found, inactive)) {
                visit(static_cast<T&>(found));
            }
        });
    }

    // The steps of a frame, for the engine to call.

    void StartPending();
    void RunFrameHooks();
    void RunAfterFrameHooks();
    void FinishDestruction();
    /// Destroys all that does not survive a load, then brings the children of `contents` into play and starts them.
    void Replace(std::unique_ptr<SceneObject> contents);

private:
    friend class Component;
    friend class SceneObject;

    struct TypeIndex {
        bool (*accepts)(const Component&) = nullptr;
        ComponentList components;
    };

    static bool IsScanned(const Component& component, Inactive inactive) {
        const SceneObject& object = component.Object();
        return (object.activeInHierarchy || inactive == Inactive::Include) && !object.doomedInHierarchy &&
               !component.doomed;
    }

    template <class T>
    const ComponentList& ListOf() {
        static const int id = NextTypeId();
        return IndexFor(id, [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
    }

    static int NextTypeId();
    const ComponentList& IndexFor(int typeId, bool (*accepts)(const Component&));
    void Register(Component& component);
    static void RunHook(ComponentList& list, void (Component::*hook)(), bool Component::*wanted);

    SceneObject root{""};
    ComponentList everything;
    ComponentList pendingStarts;
    ComponentList frameHooks;
    ComponentList afterFrameHooks;
    std::map<int, TypeIndex> indices;
    std::uint64_t registered = 0;
    bool destructionPending = false;
};

/// Points an empty reference at the first such component of the scene. Gives its target, if it has one then.
template <class T>
T* FindIfUnset(Ref<T>& reference) {
    if (!reference) {
        reference = Scene::Get().First<T>();
    }
    return reference.Get();
}

/// Destroys those that still exist, and empties the list.
void DestroyAll(std::vector<Ref<SceneObject>>& objects);

} // namespace engine
