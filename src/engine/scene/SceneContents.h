#pragma once

#include <map>
#include <span>
#include <typeindex>

#include "engine/scene/SceneObject.h"

namespace engine {

/// What the checks of a file see of it once every object has its settings: all of its objects, dormant still.
class SceneContents {
public:
    explicit SceneContents(std::span<SceneObject* const> objects) : objects(objects) {}

    /// Each before its children, those that begin inactive too.
    std::span<SceneObject* const> Objects() const { return objects; }

    /// The first of its kind, on an object that begins active or not. Only the first question about a kind looks.
    template <class T>
    T* First() const {
        const auto [found, isNew] = firsts.try_emplace(typeid(T));
        if (isNew) {
            for (SceneObject* object : objects) {
                if (T* component = object->Get<T>()) {
                    found->second = component;
                    break;
                }
            }
        }
        return static_cast<T*>(found->second);
    }

    /// Whether the object and all above it begin active. What begins inactive, such as what is there to be copied,
    /// takes part only once something activates it, so the checks of where things stand leave it alone.
    static bool BeginsActive(const SceneObject& object);

private:
    std::span<SceneObject* const> objects;
    mutable std::map<std::type_index, void*> firsts;
};

} // namespace engine
