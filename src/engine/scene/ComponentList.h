#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Components by execution order, then by order of creation.
class ComponentList {
public:
    /// Does nothing when the component is listed already.
    void Insert(Component& component);
    bool IsEmpty() const { return items.empty(); }

    template <class Predicate>
    void RemoveIf(Predicate leaves) {
        std::erase_if(items, [&](const Component* component) { return leaves(*component); });
    }

    /// Stops at the first component for which `test` is true. `test` may insert components.
    template <class Predicate>
    Component* FindIf(Predicate test) const {
        for (std::size_t index = 0; index < items.size(); ++index) {
            Component* component = items[index];
            if (test(*component)) {
                return component;
            }
            while (items[index] != component) {
                ++index;
            }
        }
        return nullptr;
    }

    template <class Visitor>
    void ForEach(Visitor visit) const {
        FindIf([&](Component& component) {
            visit(component);
            return false;
        });
    }

private:
    std::vector<Component*> items;
};

} // namespace engine
