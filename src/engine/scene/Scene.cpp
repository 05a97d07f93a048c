/*
 * Keeps the objects in play in a tree under one root, with lists of their components beside it.
 * Register enters a component in the overall list and in each existing index, and StartPending
 * adds those it starts to the frame lists that RunHook walks. Destruction has two stages: objects
 * are marked as doomed, then FinishDestruction retires their components, clears the lists and
 * frees the objects. Replace changes scenes by the same steps.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

Scene::Scene() {
    root.scene = this;
    root.isSceneRoot = true;
    root.activeInHierarchy = true;
}

Scene::~Scene() {
    // Destruction hooks may create further objects.
    while (!root.children.empty()) {
        // Unlike Replace, this spares nothing, not even objects that survive loads.
        for (const auto& object : root.children) {
            object->doomed = true;
        }
        root.Refresh();
        FinishDestruction();
    }
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    return (parent ? *parent : root).Adopt(std::move(object));
}

void Scene::KeepAcrossLoads(SceneObject& object) {
    // Replace tests only the root's direct children, so an object deeper down would go with its
    // parent.
    object.SetParent(nullptr);
    object.survivesLoads = true;
}

SceneObject* Scene::Find(std::string_view name) {
    const std::vector<SceneObject*> objects = root.Subtree(Inactive::Include);
    // Subtree begins with the root, which is skipped so that a search never yields it.
    const auto found = std::ranges::find(objects.begin() + 1, objects.end(), name, &SceneObject::Name);
    return found == objects.end() ? nullptr : *found;
}

std::vector<SceneObject*> Scene::Tagged(std::string_view tag) {
    std::vector<SceneObject*> objects = root.Subtree();
    std::erase_if(objects,
                  [&](const SceneObject* object) { return object->Tag() != tag || object->IsBeingDestroyed(); });
    return objects;
}

void Scene::StartPending() {
    while (!pendingStarts.IsEmpty()) {
        // The list is taken out first, so what OnStart adds to it lands in a fresh one and gets
        // its turn in the next round. A component that is not running now is dropped without a
        // start.
        std::exchange(pendingStarts, {}).ForEach([this](Component& component) {
            if (component.running && !component.started && !component.IsBeingDestroyed()) {
                component.started = true;
                frameHooks.Insert(component);
                afterFrameHooks.Insert(component);
                const LogPlace place{component.Object().Origin()};
                component.OnStart();
            }
        });
    }
}

void Scene::RunFrameHooks() {
    RunHook(frameHooks, &Component::OnFrame, &Component::wantsFrame);
}

void Scene::RunAfterFrameHooks() {
    RunHook(afterFrameHooks, &Component::OnAfterFrame, &Component::wantsAfterFrame);
}

void Scene::RunHook(ComponentList& list, void (Component::*hook)(), bool Component::*wanted) {
    bool anyUnwanted = false;
    list.ForEach([&](Component& component) {
        if (component.running && !component.IsBeingDestroyed()) {
            (component.*hook)();
            // Read after the call, so a flag that the hook clears counts at once.
            anyUnwanted |= !(component.*wanted);
        }
    });
    if (anyUnwanted) {
        list.RemoveIf([=](const Component& component) { return !(component.*wanted); });
    }
}

void Scene::FinishDestruction() {
    if (!destructionPending) {
        return;
    }
    // Every hook runs before anything is freed, so that all of them still find the scene whole.
    while (std::exchange(destructionPending, false)) {
        // The flag is lowered before each pass. If a Retire raises it again, another pass follows,
        // and `retired` keeps a component from being retired twice.
        everything.ForEach([](Component& component) {
            if (!component.retired && component.IsBeingDestroyed()) {
                component.Retire();
            }
        });
    }
    const auto isRetired = [](const Component& component) { return component.retired; };
    // The lists refer to components that the tree owns, so they let go before RemoveDestroyed
    // frees them.
    for (ComponentList* list : {&everything, &pendingStarts, &frameHooks, &afterFrameHooks}) {
        list->RemoveIf(isRetired);
    }
    for (auto& [id, index] : indices) {
        index.components.RemoveIf(isRetired);
    }
    root.RemoveDestroyed();
}

void Scene::Replace(std::unique_ptr<SceneObject> contents) {
    for (const auto& object : root.children) {
        object->doomed |= !object->survivesLoads;
    }
    root.Refresh();
    FinishDestruction();

    for (auto& object : contents->children) {
        object->parent = &root;
        root.children.push_back(std::move(object));
    }
    root.Refresh();
    // By now all newcomers are in the tree, so an OnStart can find the others.
    StartPending();
    FinishDestruction();
}

int Scene::NextTypeId() {
    static int issued = 0;
    return issued++;
}

const ComponentList& Scene::IndexFor(int typeId, bool (*accepts)(const Component&)) {
    TypeIndex& index = indices[typeId];
    // A null `accepts` marks a new entry. Only this first question scans every component;
    // afterwards Register keeps the index up to date.
    if (!index.accepts) {
        index.accepts = accepts;
        everything.ForEach([&](Component& component) {
            if (accepts(component)) {
                index.components.Insert(component);
            }
        });
    }
    return index.components;
}

void Scene::Register(Component& component) {
    component.serial = ++registered;
    everything.Insert(component);
    for (auto& [id, index] : indices) {
        if (index.accepts(component)) {
            index.components.Insert(component);
        }
    }
}

void DestroyAll(std::vector<Ref<SceneObject>>& objects) {
    // The list is emptied first, so a change made to it during Destroy cannot upset the loop.
    for (const Ref<SceneObject>& object : std::exchange(objects, {})) {
        if (object) {
            object->Destroy();
        }
    }
}

} // namespace engine
