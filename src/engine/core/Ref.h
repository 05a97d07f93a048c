#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/Require.h"
#include "engine/core/Tracked.h"

namespace engine {

/// A handle that reads as none once its target is gone. `T` may be incomplete, or an interface of the target.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : pointer(target), lifetime(target ? target->GetLifetime() : Lifetime{}) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : pointer(other.Get()), lifetime(other.lifetime) {}

    T* Get() const { return lifetime.IsAlive() ? pointer : nullptr; }
    explicit operator bool() const { return lifetime.IsAlive(); }

    T* operator->() const {
        Require(lifetime.IsAlive(), "a Ref to nothing was followed");
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    template <class U>
    friend class Ref;

    T* pointer = nullptr;
    Lifetime lifetime;
};

} // namespace engine
