#pragma once

#include <any>
#include <functional>
#include <limits>
#include <map>
#include <span>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Tracked.h"

namespace engine {

class Data;
class Reader;
class SceneContents;
class SceneObject;

/// Pairs the objects and components of a hierarchy with their copies.
class CopyMap {
public:
    void Add(const Tracked& original, Tracked& copy) { copies[&original] = &copy; }

    /// The copy of `original`, or `original` itself when it lies outside what was copied.
    template <class T>
    T* Map(T* original) const {
        const auto found = copies.find(original);
        return found == copies.end() ? original : static_cast<T*>(found->second);
    }

private:
    std::map<const Tracked*, Tracked*> copies;
};

/// One setting, with its type erased. The limits hold for every number in it, however deep.
struct SettingInfo {
    std::string_view name;
    std::function<void*(void* owner)> locate;
    void (*read)(Reader& reader, const Data& data, void* field) = nullptr;
    void (*copy)(const void* from, void* to, const CopyMap& copies) = nullptr;
    /// Runs after reading, and also when the file leaves the setting out: then `given` is null.
    void (*adjust)(const Reader& reader, void* field, const Data* given) = nullptr;
    float lowest = -std::numeric_limits<float>::infinity();
    float highest = std::numeric_limits<float>::infinity();
    bool lowestExcluded = false;
    bool required = false;
};

/// One scene-callable action, with its type erased.
struct ActionInfo {
    std::string_view name;
    std::function<void(Tracked& target, const std::any& argument)> call;
    /// None for an action without an argument.
    std::any (*readArgument)(Reader& reader, const Data& data) = nullptr;
    const std::type_info* argumentType = &typeid(void);
};

/// All that a type has declared in its `Schema`.
struct Description {
    /// Each setting comes from the last of `layers` that gives it: templates first, then what overrides them.
    void Read(Reader& reader, std::span<const Data* const> layers, void* target) const;
    void Copy(void* from, void* to, const CopyMap& copies) const;
    const ActionInfo* FindAction(std::string_view name) const;

    std::vector<SettingInfo> settings;
    std::vector<ActionInfo> actions;
    std::vector<std::string_view> keys;
    std::vector<std::function<void(void* target, const Data& data, Reader& reader)>> afterRead;
    std::vector<std::function<void(void* target, const SceneContents& scene)>> afterScene;
    std::vector<void (*)(SceneObject& object)> requirements;
    int executionOrder = 0;
};

} // namespace engine
