#pragma once

#include <array>
#include <type_traits>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Reader.h"
#include "engine/scene/SceneContents.h"
#include "engine/scene/SceneDirector.h"

/// Makes a component known to scene files and clones. Once for each concrete component, in its source file.
#define ENGINE_COMPONENT(Class)                                                                                        \
    const ::engine::ComponentType Class##Registration {                                                                \
#Class, typeid(Class), &::engine::CreateComponent < Class>, &::engine::DescriptionOf < Class>                  \
    }

namespace engine {

/// Copies the value of a setting into a clone, pointing its references at their copies.
struct SettingCopier {
    const CopyMap& copies;

    template <class T>
    void Copy(const T& from, T& to) const {
        if constexpr (Described<T>) {
            // The description finds fields through plain addresses; it writes only to `to`.
            DescriptionOf<T>().Copy(const_cast<T*>(&from), &to, copies);
        } else {
            to = from;
        }
    }

    template <class T>
    void Copy(const Ref<T>& from, Ref<T>& to) const {
        to = copies.Map(from.Get());
    }

    template <class T>
    void Copy(const std::vector<T>& from, std::vector<T>& to) const {
        to = std::vector<T>(from.size());
        for (std::size_t index = 0; index < from.size(); ++index) {
            Copy(from[index], to[index]);
        }
    }

    template <class... Args>
    void Copy(const EventList<Args...>& from, EventList<Args...>& to) const {
        for (const Wire& wire : from.Wires()) {
            to.Connect({copies.Map(wire.target.Get()), wire.action, wire.argument});
        }
    }
};

/// What can be said about a setting after naming it.
template <class Value>
class SettingRules {
public:
    explicit SettingRules(SettingInfo& setting) : setting(setting) {}

    SettingRules& AtLeast(float lowest) {
        setting.lowest = lowest;
        return *this;
    }
    SettingRules& Above(float lowest) {
        setting.lowestExcluded = true;
        return AtLeast(lowest);
    }
    SettingRules& AtMost(float highest) {
        setting.highest = highest;
        return *this;
    }
    SettingRules& Between(float lowest, float highest) {
        AtMost(highest);
        return AtLeast(lowest);
    }
    SettingRules& Required() {
        setting.required = true;
        return *this;
    }

    /// Unless given, it is the cell on which the scene file placed the object.
    void DefaultsToCell() requires std::same_as<Value, Cell> {
        setting.adjust = [](const Reader& reader, void* field, const Data* given) {
            if (!given && reader.cell) {
                *static_cast<Cell*>(field) = *reader.cell;
            }
        };
    }

    /// A direction on the grid: one step along an axis.
    void OneStep() requires std::same_as<Value, Cell> {
        setting.adjust = [](const Reader& /*reader*/, void* field, const Data* given) {
            const Cell step = *static_cast<const Cell*>(field);
            if (given && std::abs(step.x) + std::abs(step.y) != 1) {
                given->Fail(
                    fmt::format("expected one step along an axis: [1, 0], [-1, 0], [0, 1] or [0, -1], found [{}, {}]",
                                step.x, step.y));
            }
        };
    }

    /// A point of the world that files give in the object's own space, so that a template can stand anywhere.
    void RelativeToObject() requires std::same_as<Value, glm::vec3> {
        setting.adjust = [](const Reader& reader, void* field, const Data* given) {
            if (given && reader.object) {
                auto& point = *static_cast<glm::vec3*>(field);
                point = reader.object->ToWorld(point);
            }
        };
    }

    /// A scene among the assets, so that a file naming one that is not there fails where it names it.
    void NamesScene() requires std::same_as<Value, std::string> {
        setting.adjust = [](const Reader& /*reader*/, void* field, const Data* given) {
            if (given && !SceneDirector::HasScene(*static_cast<const std::string*>(field))) {
                given->Expected("the name of a scene among the assets");
            }
        };
    }

private:
    SettingInfo& setting;
};

/// Where a component, an asset or a record declares its settings and its scene-callable actions.
/// Loading, cloning, range checks and event wiring all come from that.
template <class T>
class Schema {
public:
    explicit Schema(Description& description) : description(description) {}

    /// Takes over all that `Base` declares. Components need not name `Component` itself.
    template <class Base>
    void Extends() {
        description = DescriptionOf<Base>();
        const auto toBase = [](void* owner) -> void* { return static_cast<Base*>(static_cast<T*>(owner)); };
        for (SettingInfo& setting : description.settings) {
            setting.locate = [toBase, inner = setting.locate](void* owner) { return inner(toBase(owner)); };
        }
        for (auto& finish : description.afterRead) {
            finish = [toBase, inner = finish](void* owner, const Data& data, Reader& reader) {
                inner(toBase(owner), data, reader);
            };
        }
        for (auto& check : description.afterScene) {
            check = [toBase, inner = check](void* owner, const SceneContents& scene) { inner(toBase(owner), scene); };
        }
    }

    template <class Value, class Owner>
    SettingRules<Value> Setting(std::string_view name, Value Owner::*member) {
        return Declare<Value>(name, [member](void* owner) -> void* { return &(static_cast<T*>(owner)->*member); });
    }

    /// One row of a table as a setting of its own.
    template <class Value, std::size_t Size>
    SettingRules<Value> Setting(std::string_view name, std::array<Value, Size> T::*table, std::size_t row) {
        return Declare<Value>(name, [=](void* owner) -> void* { return &(static_cast<T*>(owner)->*table)[row]; });
    }

    template <class Result, class Owner>
    void Action(std::string_view name, Result (Owner::*method)()) {
        description.actions.push_back(
            {name, [method](Tracked& target, const std::any& /*argument*/) { (static_cast<T&>(target).*method)(); }});
    }

    template <class Result, class Owner, class Parameter>
    void Action(std::string_view name, Result (Owner::*method)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        description.actions.push_back(
            {name,
             [method](Tracked& target, const std::any& argument) {
                 (static_cast<T&>(target).*method)(std::any_cast<const Value&>(argument));
             },
             [](Reader& reader, const Data& data) { return std::any{reader.As<Value>(data)}; }, &typeid(Value)});
    }

    /// Lets a key through that is no setting, because `AfterRead` or an asset's `Create` reads it.
    void Accepts(std::string_view key) { description.keys.push_back(key); }

    /// Runs once the settings are read, to check them against one another or to derive from them.
    /// Clones get only the settings, so a component derives its state in `OnCreate` instead.
    void AfterRead(void (*finish)(T& value, const Data& data, Reader& reader)) {
        description.afterRead.emplace_back(
            [finish](void* owner, const Data& data, Reader& reader) { finish(*static_cast<T*>(owner), data, reader); });
    }

    /// Runs once every object of the file has its settings, to check a component against the others. Clones are not
    /// checked.
    void AfterScene(void (*check)(T& value, const SceneContents& scene)) {
        description.afterScene.emplace_back(
            [check](void* owner, const SceneContents& scene) { check(*static_cast<T*>(owner), scene); });
    }

    /// The object gets a component of that type too, if it has none.
    template <class Sibling>
    void Requires() {
        description.requirements.push_back([](SceneObject& object) { object.GetOrAdd<Sibling>(); });
    }

    /// Lower goes first; the default is 0.
    void ExecutionOrder(int order) { description.executionOrder = order; }

private:
    template <class Value>
    SettingRules<Value> Declare(std::string_view name, std::function<void*(void* owner)> locate) {
        Accepts(name);
        SettingInfo& setting = description.settings.emplace_back();
        setting.name = name;
        setting.locate = std::move(locate);
        setting.read = [](Reader& reader, const Data& data, void* field) {
            reader.Read(data, *static_cast<Value*>(field));
        };
        setting.copy = [](const void* from, void* to, const CopyMap& copies) {
            SettingCopier{copies}.Copy(*static_cast<const Value*>(from), *static_cast<Value*>(to));
        };
        return SettingRules<Value>{setting};
    }

    Description& description;
};

/// A type without a `Describe` of its own has the schema of the base whose `Describe` it inherits.
template <class T, class Declaring>
Description MakeDescription(void (*describe)(Schema<Declaring>&)) {
    Description description;
    Schema<T> schema{description};
    if constexpr (!std::same_as<T, Declaring>) {
        schema.template Extends<Declaring>();
    } else {
        if constexpr (std::derived_from<T, Component> && !std::same_as<T, Component>) {
            schema.template Extends<Component>();
        }
        describe(schema);
    }
    return description;
}

template <class T>
const Description& DescriptionOf() {
    static const Description description = MakeDescription<T>(&T::Describe);
    return description;
}

template <class T>
std::unique_ptr<Component> CreateComponent() {
    return std::make_unique<T>();
}

} // namespace engine
