#pragma once

#include <functional>
#include <utility>

#include "engine/core/Tracked.h"

namespace engine {

/// A callback that does nothing once `owner` is gone, for handing to something that may outlive the owner.
template <class Callable>
std::function<void()> Guarded(const Tracked* owner, Callable call) {
    return [lifetime = owner->GetLifetime(), call = std::move(call)] {
        if (lifetime.IsAlive()) {
            call();
        }
    };
}

} // namespace engine
