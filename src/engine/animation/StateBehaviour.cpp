/*
 * Keeps a table from behaviour names to loaders, filled by registration objects and searched when
 * an animator file names a behaviour.
 */
#include "engine/animation/StateBehaviour.h"

#include <map>
#include <vector>

#include "engine/core/Data.h"

namespace engine {
namespace {

std::map<std::string_view, StateBehaviourKind::Loader>& Loaders() {
    // Created on first use, since registrations in different source files run in no set order.
    static std::map<std::string_view, StateBehaviourKind::Loader> loaders;
    return loaders;
}

} // namespace

StateBehaviourKind::StateBehaviourKind(std::string_view name, Loader load) {
    Loaders().emplace(name, load);
}

StateBehaviour::Factory StateBehaviourKind::Read(const Data& member, Reader& reader) {
    std::vector<std::string_view> known;
    for (const auto& [name, load] : Loaders()) {
        if (name == member.Key()) {
            return load(member, reader);
        }
        known.push_back(name);
    }
    member.UnknownKey(known);
}

} // namespace engine
