#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Renderer;
}

namespace game {

/// Shows an outline, for a moment or until told otherwise. It begins hidden.
class OutlineBlink : public engine::Component {
public:
    static void Describe(engine::Schema<OutlineBlink>& schema);

    void Blink();
    /// A running blink still hides the outline at its end.
    void Enable() { Show(true); }
    void Disable();

private:
    void OnCreate() override;
    engine::Routine BlinkRoutine();
    void Show(bool shown);

    /// The object's own unless set.
    engine::Ref<engine::Renderer> outlineRenderer;
    float blinkDuration = 0.15f;
    engine::RoutineId blink = engine::RoutineId::None;
};

} // namespace game
