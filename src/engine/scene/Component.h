#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class ComponentType;
class SceneObject;
template <class T>
class Schema;

/// One behaviour of a scene object.
class Component : public Tracked {
public:
    static void Describe(Schema<Component>& schema);

    SceneObject& Object() const { return *object; }
    const ComponentType& Type() const { return *type; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Between `OnEnable` and `OnDisable`: enabled, and on an active object.
    bool IsActiveAndEnabled() const { return running; }

    /// Takes the component off its object at the end of the frame. Until then scans and frame hooks pass it over.
    void Destroy();
    bool IsBeingDestroyed() const;

protected:
    /// Runs `routine` up to its first wait at once. Routines end when the object is deactivated,
    /// and none starts on an inactive object.
    RoutineId StartRoutine(Routine routine);
    /// Stops the routine, if it still runs, and forgets its id.
    static void StopRoutine(RoutineId& id);

    /// Makes the call after so much game time. `name` is a literal by which it can be cancelled.
    void CallLater(std::string_view name, float seconds, std::function<void()> call);
    void CancelCalls(std::string_view name);

private:
    friend class ComponentList;
    friend class Scene;
    friend class SceneObject;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    // Getting here proves that the hook is not overridden, and spares the component all further visits.
    virtual void OnFrame() { wantsFrame = false; }
    virtual void OnAfterFrame() { wantsAfterFrame = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Runs the hooks that bring the component in line with its flags. Safe to re-enter from those hooks.
    void Synchronise();
    void Retire();

    SceneObject* object = nullptr;
    const ComponentType* type = nullptr;
    std::uint64_t serial = 0;
    int executionOrder = 0;
    bool enabled = true;
    bool created = false;
    bool running = false;
    bool started = false;
    bool doomed = false;
    bool retired = false;
    bool wantsFrame = true;
    bool wantsAfterFrame = true;
};

} // namespace engine
