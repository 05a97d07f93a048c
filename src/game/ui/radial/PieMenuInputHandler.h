#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventList.h"

namespace engine {
class InputAction;
}

namespace game {

class InputManager;
class PieMenuController;

/// Feeds the radial menu on its object with the pointer, keys and sticks, for as long as it is enabled.
class PieMenuInputHandler : public engine::Component {
public:
    static void Describe(engine::Schema<PieMenuInputHandler>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsMenuActive() const;
    void OnPoint(const engine::InputAction& point);
    void OnClick(const engine::InputAction& click);
    void OnNavigate(const engine::InputAction& navigate);
    void OnNavigateCanceled(const engine::InputAction& /*navigate*/) { lastNavigationInput = {}; }
    void OnSubmit(const engine::InputAction& submit);

    float gamepadDeadZone = 0.3f;
    float navigationRepeatDelay = 0.3f;
    bool selectOnClick = true;
    /// Lets a drag that sets one slice's volume run across the others.
    bool keepsHoverWhilePressed = false;
    engine::EventList<> onMenuOpened;
    engine::EventList<> onMenuClosed;

    engine::Ref<PieMenuController> pieMenuController;
    engine::Ref<InputManager> inputManager;
    glm::vec2 lastPointerPosition{};
    /// Of length 1, or zero.
    glm::vec2 lastNavigationInput{};
    double lastNavigationTime = 0.0;
};

} // namespace game
