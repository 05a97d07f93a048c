/*
 * Keeps the listeners of an event in a shared list that is copied before a change if someone else
 * holds it too. Such a holder can go on walking its own list while listeners come and go. Dead
 * owners linger in the list until an append sweeps them out.
 */
#include "engine/core/Event.h"

#include <algorithm>
#include <bit>

namespace engine {

void EventBase::Remove(Subscription subscription) {
    ReplaceWithout([&](const Listener& listener) { return listener.subscription == subscription; });
}

void EventBase::RemoveAll(const Tracked* owner) {
    ReplaceWithout([&](const Listener& listener) { return listener.owner == owner->GetLifetime(); });
}

int EventBase::ListenerCount() const {
    const auto isAlive = [](const Listener& listener) { return listener.owner.IsAlive(); };
    return listeners ? static_cast<int>(std::ranges::count_if(*listeners, isAlive)) : 0;
}

Subscription EventBase::Append(const Tracked& owner, const MethodKey& method, std::shared_ptr<const void> callback) {
    // One count serves all events, so no two subscriptions share a number. The first is 1.
    static std::uint64_t issued = 0;
    const Subscription subscription{++issued};

    Listeners& edited = Editable();
    // Dropping the dead at every power of two keeps them from piling up, at a constant cost to each subscription.
    if (std::has_single_bit(edited.size())) {
        std::erase_if(edited, [](const Listener& listener) { return !listener.owner.IsAlive(); });
    }
    edited.push_back({subscription, owner.GetLifetime(), method, std::move(callback)});
    return subscription;
}

EventBase::Listeners& EventBase::Editable() {
    if (!listeners) {
        listeners = std::make_shared<Listeners>();
    } else if (listeners.use_count() > 1) {
        listeners = std::make_shared<Listeners>(*listeners);
    }
    return *listeners;
}

void EventBase::RemoveLast(const Tracked& owner, const MethodKey& method) {
    if (!listeners) {
        return;
    }
    // Searches from the back, so if a method was added twice the newer subscription goes and the
    // older stays.
    const auto found = std::find_if(listeners->rbegin(), listeners->rend(), [&](const Listener& listener) {
        return listener.owner == owner.GetLifetime() && listener.method == method;
    });
    if (found != listeners->rend()) {
        // Goes by number rather than by iterator, since `Editable` may swap in a copy of the list.
        Remove(found->subscription);
    }
}

void EventBase::ReplaceWithout(const std::function<bool(const Listener&)>& leaves) {
    if (listeners) {
        std::erase_if(Editable(), leaves);
    }
}

} // namespace engine
