/*
 * Builds the live actions of an asset, groups them into maps, and passes the devices' events on to
 * them. The constructor subscribes to Input, after which a control change makes the actions read
 * their bindings and the end of a frame's events lets them finish; Dispose undoes this. Actions
 * refer to their definitions in the shared asset instead of copying them, so the asset is held
 * alongside them.
 */
#include "engine/input/InputActions.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/input/ActionsAsset.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

std::string FileOf(const ActionsAsset& asset) {
    return fmt::format("{}/{}.json", asset.Folder, asset.name);
}

} // namespace

void ActionMap::Enable() const {
    std::ranges::for_each(actions, &InputAction::Enable);
}

void ActionMap::Disable() const {
    std::ranges::for_each(actions, &InputAction::Disable);
}

bool ActionMap::IsEnabled() const {
    return std::ranges::any_of(actions, &InputAction::IsEnabled);
}

InputAction* ActionMap::Find(std::string_view action) const {
    const auto found = std::ranges::find_if(actions, [&](auto* each) { return each->Definition().name == action; });
    return found == actions.end() ? nullptr : *found;
}

InputActions::InputActions(std::shared_ptr<const ActionsAsset> asset) : asset(std::move(asset)) {
    // The parameter of the same name has been moved from and is empty by now, hence the member.
    for (const ActionMapDefinition& definition : this->asset->maps) {
        ActionMap& map = maps.emplace_back();
        map.name = definition.name;
        for (const ActionDefinition& action : definition.actions) {
            // A deque leaves its elements in place as it grows at the end, so the maps' pointers
            // stay valid. The actions refer to this object's own filter, and a change to it counts
            // from the next reading on.
            map.actions.push_back(&actions.emplace_back(action, filter));
        }
    }
    Input::Get().OnControlsChanged.Add(this, [this] { ForEach(&InputAction::ReadControls); });
    Input::Get().OnUpdated.Add(this, [this] { ForEach(&InputAction::FinishFrame); });
}

const ActionMap* InputActions::FindMap(std::string_view name) const {
    const auto found = std::ranges::find(maps, name, &ActionMap::name);
    return found == maps.end() ? nullptr : &*found;
}

InputAction* InputActions::FindAction(std::string_view name) const {
    // "Player/Jump" looks for "Jump" in the map "Player" alone. A name with a slash is not tried
    // as a bare name, even when there is no such map.
    if (const std::size_t slash = name.find('/'); slash != std::string_view::npos) {
        const ActionMap* map = FindMap(name.substr(0, slash));
        return map ? map->Find(name.substr(slash + 1)) : nullptr;
    }
    for (const ActionMap& map : maps) {
        if (InputAction* action = map.Find(name)) {
            return action;
        }
    }
    return nullptr;
}

const ActionMap& InputActions::RequireMap(std::string_view name) const {
    const ActionMap* map = FindMap(name);
    if (!map) {
        throw DataError{FileOf(*asset), fmt::format("maps: expected a map \"{}\"", name)};
    }
    return *map;
}

InputAction& InputActions::RequireAction(const ActionMap& map, std::string_view name) const {
    InputAction* action = map.Find(name);
    if (!action) {
        throw DataError{FileOf(*asset), fmt::format(R"(map "{}": expected an action "{}")", map.name, name)};
    }
    return *action;
}

InputActions::BoundAction InputActions::FindBinding(std::string_view pathOrName) {
    for (InputAction& action : actions) {
        for (const Binding& binding : action.Definition().bindings) {
            if (binding.path.text == pathOrName || binding.name == pathOrName) {
                return {&action, &binding};
            }
        }
    }
    return {};
}

std::span<const ControlScheme> InputActions::ControlSchemes() const {
    return asset->schemes;
}

const ControlScheme* InputActions::FindScheme(std::string_view name) const {
    const auto found = std::ranges::find(asset->schemes, name, &ControlScheme::name);
    return found == asset->schemes.end() ? nullptr : &*found;
}

bool InputActions::Contains(const InputAction& action) const {
    // An action refers to the filter of the object that built it, so comparing addresses tells
    // whose it is without a search.
    return &action.filter == &filter;
}

void InputActions::Enable() {
    ForEach(&InputAction::Enable);
}

void InputActions::Disable() {
    ForEach(&InputAction::Disable);
}

void InputActions::Dispose() {
    // Disabling raises a cancel for actions that still have a value, so their listeners are not
    // left believing that something is held.
    Disable();
    Input::Get().OnControlsChanged.RemoveAll(this);
    Input::Get().OnUpdated.RemoveAll(this);
}

void InputActions::ForEach(void (InputAction::*step)()) {
    std::ranges::for_each(actions, step);
}

} // namespace engine
