#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/input/InputActions.h"

namespace engine {

/// The base of a class that offers one map's actions by name, and reports them to receivers of the interface
/// `Callbacks`. A receiver hears an action when it is performed and when it is canceled.
template <class Callbacks>
class MapWrapper : public Tracked {
public:
    void Enable() const { map.Enable(); }
    void Disable() const { map.Disable(); }
    bool Enabled() const { return map.IsEnabled(); }

    void AddCallbacks(Ref<Callbacks> receiver) {
        if (receiver && std::ranges::count(receivers, receiver) == 0) {
            receivers.push_back(receiver);
        }
    }
    void RemoveCallbacks(Ref<Callbacks> receiver) { std::erase(receivers, receiver); }
    /// Makes it the only receiver.
    void SetCallbacks(Ref<Callbacks> receiver) {
        receivers.clear();
        AddCallbacks(receiver);
    }

protected:
    /// Throws a `DataError` when there is no such map.
    MapWrapper(const InputActions& actions, std::string_view name) : actions(actions), map(actions.RequireMap(name)) {}

    /// Throws a `DataError` when the map has no such action.
    InputAction& Bind(std::string_view name, void (Callbacks::*callback)(const InputAction&)) {
        const auto report = [this, callback](const InputAction& changed) {
            for (const Ref<Callbacks>& receiver : std::vector{receivers}) {
                if (receiver) {
                    (*receiver.*callback)(changed);
                }
            }
        };
        InputAction& action = actions.RequireAction(map, name);
        action.OnPerformed.Add(this, report);
        action.OnCanceled.Add(this, report);
        return action;
    }

private:
    const InputActions& actions;
    const ActionMap& map;
    std::vector<Ref<Callbacks>> receivers;
};

} // namespace engine
