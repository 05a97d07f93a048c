#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/grid/Direction.h"
#include "game/ui/UIDataStructures.h"

namespace engine {
class Button;
}

namespace game {

class GridCharacterController;
class InputManager;
namespace ReactiveTurnSystem {
class ReactiveTurnManager;
}

/// Turns the nine on-screen buttons and the three action keys into steps, waits and inputs on the bus.
class UnifiedInputHandler : public engine::Component {
public:
    static void Describe(engine::Schema<UnifiedInputHandler>& schema);

private:
    void OnCreate() override;
    void OnStart() override;
    /// A move button shows its key only while the keys move the monster.
    void ShowMoveKeys() const;
    void Move(Direction direction) const;
    void Send(UIInputType input) const;

    engine::Ref<engine::Button> moveUpButton, moveDownButton, moveLeftButton, moveRightButton;
    engine::Ref<engine::Button> confirmButton, cancelButton, waitButton;
    engine::Ref<engine::Button> navigateUpButton, navigateDownButton;
    std::vector<engine::Ref<engine::SceneObject>> moveKeyCaps;
    engine::Ref<InputManager> inputManager;
    engine::Ref<GridCharacterController> playerController;
    engine::Ref<ReactiveTurnSystem::ReactiveTurnManager> turnManager;
};

} // namespace game
