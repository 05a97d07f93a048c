#pragma once

#include <utility>

#include "engine/scene/SceneObject.h"

namespace game {

/// While one exists, wired actions can tell whose interaction set them off.
class Instigator {
public:
    explicit Instigator(engine::SceneObject* interactor) : previous(std::exchange(current, interactor)) {}
    ~Instigator() { current = previous; }
    Instigator(const Instigator&) = delete;
    Instigator& operator=(const Instigator&) = delete;

    static engine::SceneObject* Current() { return current.Get(); }

private:
    static inline engine::Ref<engine::SceneObject> current;
    engine::Ref<engine::SceneObject> previous;
};

} // namespace game
