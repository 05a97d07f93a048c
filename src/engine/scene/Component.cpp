/*
 * Turns a component's flags into calls of its life-cycle hooks. SetEnabled and Destroy only record
 * what is wanted; Synchronise compares that with what has already run and calls OnCreate, OnEnable
 * or OnDisable to catch up. Retire ends the cycle with OnDisable and OnDestroy. Routines and
 * delayed calls go to the Scheduler under this component.
 */
#include "engine/scene/Component.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"

namespace engine {

void Component::Describe(Schema<Component>& schema) {
    schema.Setting("enabled", &Component::enabled);
    schema.Action("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool on) {
    enabled = on;
    Synchronise();
}

void Component::Destroy() {
    doomed = true;
    Synchronise();
}

bool Component::IsBeingDestroyed() const {
    return doomed || object->IsBeingDestroyed();
}

RoutineId Component::StartRoutine(Routine routine) {
    return object->IsActiveInHierarchy() ? Scheduler::Get().Start(*this, std::move(routine)) : RoutineId::None;
}

void Component::StopRoutine(RoutineId& id) {
    // The caller's id is cleared before Stop runs, so nothing that Stop sets off can find the old
    // id there.
    Scheduler::Get().Stop(std::exchange(id, RoutineId::None));
}

void Component::CallLater(std::string_view name, float seconds, std::function<void()> call) {
    Scheduler::Get().CallLater(*this, name, seconds, std::move(call));
}

void Component::CancelCalls(std::string_view name) {
    Scheduler::Get().CancelCalls(*this, name);
}

void Component::Synchronise() {
    Scene* scene = object->scene;
    if (!scene) {
        return;
    }
    // What a component finds amiss as it comes into play, such as a manager that the scene lacks, names its object.
    const LogPlace place{object->Origin()};
    if (!created && object->IsActiveInHierarchy() && !IsBeingDestroyed()) {
        // Set ahead of the hook, so that a nested Synchronise does not create the component twice.
        created = true;
        OnCreate();
    }
    if (created && !object->IsActiveInHierarchy()) {
        Scheduler::Get().StopAll(*this);
    }

    // Worked out after OnCreate, which may itself have disabled the component or deactivated its
    // object.
    const bool shouldRun = created && enabled && object->IsActiveInHierarchy();
    // Being doomed bars a new OnEnable but does not by itself end a running component; Retire does
    // that.
    if (shouldRun && !running && !IsBeingDestroyed()) {
        running = true;
        if (!started) {
            scene->pendingStarts.Insert(*this);
        }
        OnEnable();
    } else if (!shouldRun && running) {
        running = false;
        OnDisable();
    }
    scene->destructionPending |= IsBeingDestroyed();
}

void Component::Retire() {
    doomed = true;
    retired = true;
    if (std::exchange(running, false)) {
        OnDisable();
    }
    // A component whose object was never active has had no OnCreate, and so gets no OnDestroy.
    if (created) {
        OnDestroy();
    }
}

} // namespace engine
