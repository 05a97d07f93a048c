#pragma once

#include "game/audio/ButtonSoundType.h"
#include "game/interaction/GridInteractable.h"

namespace game {

/// A switch. With a crew member below it in the scene it is a kill switch instead.
class ButtonInteractable : public GridInteractable {
public:
    static void Describe(engine::Schema<ButtonInteractable>& schema);

    static inline engine::Event<> OnEnemyKilled;

    bool IsPressed() const { return isPressed; }
    /// Whether a child, or a child of one, is on a layer of `enemyLayer`.
    bool HasEnemyChild() const;
    std::string GetInteractionText() const override;

private:
    void Interact(engine::SceneObject& interactor) override;
    void CompleteKill(engine::SceneObject& killer);
    void CompletePress(engine::SceneObject& presser);

    std::string buttonName = "Button";
    bool isPressed = false;
    engine::LayerMask enemyLayer;
    ButtonSoundType soundType = ButtonSoundType::ElectricSwitch;
};

} // namespace game
