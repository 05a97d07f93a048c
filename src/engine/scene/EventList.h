#pragma once

#include <any>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

struct ActionInfo;

/// One entry of an event list: {"target": "Door", "action": "Open"}, with an "argument" where the action takes one,
/// and a "component" where several have that action. Without a target it is the object itself.
struct Wire {
    Ref<Tracked> target;
    const ActionInfo* action = nullptr;
    /// When empty, an action that takes a value gets the event's.
    std::any argument;

    void Call(const std::any& raised) const;
};

/// An event that scene files can wire to actions. The wired ones are its first listeners.
template <class... Args>
class EventList : public Event<Args...> {
public:
    static_assert(sizeof...(Args) <= 1, "an action takes one argument at most");

    const std::vector<Wire>& Wires() const { return wires; }

    void Connect(const Wire& wire) {
        if (wire.target) {
            wires.push_back(wire);
            this->Add(wire.target.Get(), [wire](Args... args) { wire.Call(Pack(args...)); });
        }
    }

    /// The type of the value that it can hand to an action.
    static const std::type_info& ValueType() {
        if constexpr (CarriesValue) {
            return typeid(std::common_type_t<Args...>);
        } else {
            return typeid(void);
        }
    }

private:
    static constexpr bool CarriesValue = sizeof...(Args) == 1 && (!std::is_reference_v<Args> && ...);

    static std::any Pack([[maybe_unused]] const Args&... args) {
        if constexpr (CarriesValue) {
            return std::any{args...};
        } else {
            return {};
        }
    }

    std::vector<Wire> wires;
};

} // namespace engine
