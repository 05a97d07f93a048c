#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Tracked.h"

namespace engine {

/// Names one subscription, for taking away a listener that is not a method.
enum class Subscription : std::uint64_t { None };

/// The bookkeeping that all events share, whatever their arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    void Remove(Subscription subscription);
    void RemoveAll(const Tracked* owner);
    void Clear() { listeners.reset(); }
    int ListenerCount() const;

protected:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    struct Listener {
        Subscription subscription;
        Lifetime owner;
        MethodKey method;
        std::shared_ptr<const void> callback;
    };
    using Listeners = std::vector<Listener>;

    ~EventBase() = default;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        static_assert(sizeof(Method) <= sizeof(MethodKey));
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof(Method));
        return key;
    }

    Subscription Append(const Tracked& owner, const MethodKey& method, std::shared_ptr<const void> callback);
    void RemoveLast(const Tracked& owner, const MethodKey& method);

    /// A change replaces the list while somebody holds on to it, so holding on to it is a snapshot.
    std::shared_ptr<const Listeners> Snapshot() const { return listeners; }

private:
    /// The list to change: the one there is, unless a snapshot of it is held.
    Listeners& Editable();
    void ReplaceWithout(const std::function<bool(const Listener&)>& leaves);

    std::shared_ptr<Listeners> listeners;
};

/// Calls its listeners at once, in the order of subscription, from a snapshot.
/// Every listener has an owner and ends with it, so nobody needs to unsubscribe on destruction.
template <class... Args>
class Event : public EventBase {
public:
    using EventBase::Remove;

    /// `listener` is a method of `owner`, or anything callable.
    template <class Owner, class Callable>
    Subscription Add(Owner* owner, Callable listener) {
        if constexpr (std::is_member_function_pointer_v<Callable>) {
            return Append(*owner, KeyOf(listener),
                          std::make_shared<Callback>([owner, listener](Args... args) { (owner->*listener)(args...); }));
        } else {
            return Append(*owner, {}, std::make_shared<Callback>(std::move(listener)));
        }
    }

    /// Takes away the latest subscription of this method, if there is one.
    template <class Method>
    void Remove(const Tracked* owner, Method method) {
        RemoveLast(*owner, KeyOf(method));
    }

    void Raise(Args... args) const {
        if (const auto snapshot = Snapshot()) {
            for (const Listener& listener : *snapshot) {
                if (listener.owner.IsAlive()) {
                    (*static_cast<const Callback*>(listener.callback.get()))(args...);
                }
            }
        }
    }

private:
    using Callback = std::function<void(Args...)>;
};

} // namespace engine
