#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Singleton.h"

namespace engine {

/// A singleton component that is made on first use, on an object called `T::ObjectName`, and survives scene loads.
template <class T>
class LastingSingleton : public Component, public Singleton<T> {
public:
    static T* Instance() {
        T* existing = Singleton<T>::Instance();
        return existing ? existing : &Scene::Get().Create(std::string{T::ObjectName}).Add<T>();
    }

private:
    void OnCreate() final {
        if (this->ClaimInstance()) {
            Scene::KeepAcrossLoads(Object());
        }
    }
};

} // namespace engine
