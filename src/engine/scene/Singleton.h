#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Gives a component a static `Instance`, which reads as none again once that component is gone.
template <class T>
class Singleton {
public:
    static T* Instance() { return instance.Get(); }

protected:
    /// The usual rule: the first one wins, and a later one destroys its own object and gets false.
    bool ClaimInstance() {
        if (!instance) {
            TakeOverInstance();
        } else if (instance.Get() != this) {
            static_cast<T*>(this)->Object().Destroy();
        }
        return instance.Get() == this;
    }

    void TakeOverInstance() { instance = static_cast<T*>(this); }

private:
    static inline Ref<T> instance;
};

} // namespace engine
