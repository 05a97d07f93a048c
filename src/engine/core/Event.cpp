#include "engine/core/Event.h"

#include <algorithm>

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
    static std::uint64_t issued = 0;
    const Subscription subscription{++issued};

    auto next = std::make_shared<Listeners>(listeners ? *listeners : Listeners{});
    std::erase_if(*next, [](const Listener& listener) { return !listener.owner.IsAlive(); });
    next->push_back({subscription, owner.GetLifetime(), method, std::move(callback)});
    listeners = std::move(next);
    return subscription;
}

void EventBase::RemoveLast(const Tracked& owner, const MethodKey& method) {
    if (!listeners) {
        return;
    }
    const auto found = std::find_if(listeners->rbegin(), listeners->rend(), [&](const Listener& listener) {
        return listener.owner == owner.GetLifetime() && listener.method == method;
    });
    if (found != listeners->rend()) {
        Remove(found->subscription);
    }
}

void EventBase::ReplaceWithout(const std::function<bool(const Listener&)>& leaves) {
    if (listeners) {
        auto next = std::make_shared<Listeners>(*listeners);
        std::erase_if(*next, leaves);
        listeners = std::move(next);
    }
}

} // namespace engine
