/*
 * Looks layer names up in the project and gathers them into masks.
 */
#include "engine/scene/LayerMask.h"

#include "engine/scene/Project.h"

namespace engine {

std::optional<int> FindLayer(std::string_view name) {
    const auto& layers = Project::Get().layers;
    const auto found = layers.find(name);
    return found == layers.end() ? std::nullopt : std::optional{found->second};
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        // An unknown name becomes -1, for which Of gives no bits.
        mask = mask | Of(FindLayer(name).value_or(-1));
    }
    return mask;
}

} // namespace engine
