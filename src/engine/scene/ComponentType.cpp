/*
 * Keeps a registry of component types, which the constructor fills and which can be searched by
 * name or by C++ type. The remaining methods apply a type's description to one component through
 * an untyped pointer, so a component must be paired with its own type, the one that Of returns.
 */
#include "engine/scene/ComponentType.h"

#include <typeindex>
#include <unordered_map>

#include "engine/scene/Component.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string_view, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Registry& GetRegistry() {
    // Built on first use, so types declared as globals in different source files can register in
    // whatever order they are initialised.
    static Registry registry;
    return registry;
}

} // namespace

ComponentType::ComponentType(std::string_view name, const std::type_info& type, Factory create, Describer describe)
    : name(name), create(create), describe(describe) {
    // The map keeps a view of the name and the bare address of this object, so both must outlive
    // every lookup.
    Require(GetRegistry().byName.emplace(name, this).second, "two component types share a name");
    GetRegistry().byType.emplace(type, this);
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = GetRegistry().byName.find(name);
    return found == GetRegistry().byName.end() ? nullptr : found->second;
}

const ComponentType& ComponentType::Of(const Component& component) {
    // Component has virtual methods, so typeid gives the most derived class and not Component
    // itself.
    const auto found = GetRegistry().byType.find(typeid(component));
    Require(found != GetRegistry().byType.end(), "a component lacks its ENGINE_COMPONENT declaration");
    return *found->second;
}

std::vector<const ComponentType*> ComponentType::All() {
    std::vector<const ComponentType*> types;
    for (const auto& [name, type] : GetRegistry().byName) {
        types.push_back(type);
    }
    return types;
}

void ComponentType::AddRequirements(SceneObject& object) const {
    for (const auto addIfMissing : describe().requirements) {
        addIfMissing(object);
    }
}

// A description addresses its fields from the start of the most derived object, which is what the casts find.

void ComponentType::ReadSettings(Reader& reader, std::span<const Data* const> layers, Component& component) const {
    describe().Read(reader, layers, dynamic_cast<void*>(&component));
}

void ComponentType::CheckInScene(Component& component, const SceneContents& scene) const {
    for (const auto& check : describe().afterScene) {
        check(dynamic_cast<void*>(&component), scene);
    }
}

void ComponentType::CopySettings(Component& from, Component& to, const CopyMap& copies) const {
    describe().Copy(dynamic_cast<void*>(&from), dynamic_cast<void*>(&to), copies);
}

} // namespace engine
