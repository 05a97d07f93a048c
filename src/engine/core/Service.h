#pragma once

#include "engine/core/Require.h"

namespace engine {

/// A part of the engine of which there is exactly one while an `Engine` exists.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Get() {
        Require(current != nullptr, "a service was used outside the life of the engine");
        return static_cast<T&>(*current);
    }

protected:
    Service() {
        Require(current == nullptr, "two engines exist at once");
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

} // namespace engine
