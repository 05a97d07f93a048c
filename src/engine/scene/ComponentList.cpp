/*
 * Keeps the list sorted by execution order and then serial, so one binary search finds both the
 * insertion place and a component already listed.
 */
#include "engine/scene/ComponentList.h"

#include <algorithm>
#include <utility>

namespace engine {

void ComponentList::Insert(Component& component) {
    const auto rank = [](const Component* listed) { return std::pair{listed->executionOrder, listed->serial}; };
    const auto place = std::ranges::lower_bound(items, rank(&component), {}, rank);
    if (place == items.end() || *place != &component) {
        items.insert(place, &component);
    }
}

} // namespace engine
