#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Description.h"

namespace engine {

class Component;

/// A kind of component that scene files can name and that can be cloned. `ENGINE_COMPONENT` declares one.
class ComponentType {
public:
    using Factory = std::unique_ptr<Component> (*)();
    using Describer = const Description& (*)();

    ComponentType(std::string_view name, const std::type_info& type, Factory create, Describer describe);
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    static const ComponentType* Find(std::string_view name);
    static const ComponentType& Of(const Component& component);
    /// Every declared type, by name.
    static std::vector<const ComponentType*> All();

    std::string_view Name() const { return name; }
    const Description& GetDescription() const { return describe(); }
    std::unique_ptr<Component> Create() const { return create(); }

    void AddRequirements(SceneObject& object) const;
    void ReadSettings(Reader& reader, std::span<const Data* const> layers, Component& component) const;
    /// Runs the checks that wait for the whole scene to be read.
    void CheckInScene(Component& component, const SceneContents& scene) const;
    void CopySettings(Component& from, Component& to, const CopyMap& copies) const;

private:
    std::string_view name;
    Factory create;
    Describer describe;
};

} // namespace engine
