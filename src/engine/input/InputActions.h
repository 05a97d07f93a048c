#pragma once

#include <deque>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Tracked.h"
#include "engine/input/InputAction.h"

namespace engine {

struct ActionsAsset;
struct Binding;
struct ControlScheme;

/// Actions that are switched on and off together.
struct ActionMap {
    std::string_view name;
    std::vector<InputAction*> actions;

    void Enable() const;
    void Disable() const;
    /// Whether any of its actions is.
    bool IsEnabled() const;
    InputAction* Find(std::string_view action) const;
};

/// The live actions of an asset. They hear the devices for as long as this exists.
class InputActions : public Tracked {
public:
    explicit InputActions(std::shared_ptr<const ActionsAsset> asset);

    BindingFilter filter;

    const ActionMap* FindMap(std::string_view name) const;
    /// By "Map/Action", or the first of that name in any map.
    InputAction* FindAction(std::string_view name) const;
    /// These two throw a `DataError` where the others give none.
    const ActionMap& RequireMap(std::string_view name) const;
    InputAction& RequireAction(const ActionMap& map, std::string_view name) const;

    struct BoundAction {
        InputAction* action = nullptr;
        const Binding* binding = nullptr;
    };
    /// The first binding with that path or name; none in both members when there is no such thing.
    BoundAction FindBinding(std::string_view pathOrName);

    std::span<const ControlScheme> ControlSchemes() const;
    const ControlScheme* FindScheme(std::string_view name) const;

    bool Contains(const InputAction& action) const;
    auto begin() { return actions.begin(); }
    auto end() { return actions.end(); }

    void Enable();
    void Disable();
    /// Disables the actions, and stops hearing the devices for good.
    void Dispose();

private:
    void ForEach(void (InputAction::*step)());

    std::shared_ptr<const ActionsAsset> asset;
    std::deque<InputAction> actions;
    std::vector<ActionMap> maps;
};

} // namespace engine
