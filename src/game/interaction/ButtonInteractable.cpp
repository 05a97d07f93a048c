/*
 * One object serves two interactions: killing an enemy attached beneath it, or flipping the
 * button. `Interact` picks one and starts its animation, and the effect follows in the callback
 * passed to `Animate`. State may change in between, so the callback and `CompleteKill` test again
 * before anything happens.
 */
#include "game/interaction/ButtonInteractable.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "game/animation/AnimationController.h"
#include "game/audio/AudioManager.h"
#include "game/entities/MoveableGridEntityBase.h"
#include "game/turns/EntityStatus.h"

namespace game {

ENGINE_COMPONENT(ButtonInteractable);

void ButtonInteractable::Describe(engine::Schema<ButtonInteractable>& schema) {
    schema.Extends<GridInteractable>();
    schema.Setting("buttonName", &ButtonInteractable::buttonName);
    schema.Setting("isPressed", &ButtonInteractable::isPressed);
    schema.Setting("enemyLayer", &ButtonInteractable::enemyLayer);
    schema.Setting("soundType", &ButtonInteractable::soundType);
}

bool ButtonInteractable::HasEnemyChild() const {
    const auto isEnemy = [this](const auto& object) { return enemyLayer.Contains(object->Layer()); };
    // Looks at children and grandchildren only; an enemy nested deeper is not found. The layer
    // alone decides, so an object counts without having an `EntityStatus`.
    return std::ranges::any_of(Object().Children(), [&](const auto& child) {
        return isEnemy(child) || std::ranges::any_of(child->Children(), isEnemy);
    });
}

std::string ButtonInteractable::GetInteractionText() const {
    if (HasEnemyChild()) {
        return "Kill Enemy";
    }
    return (isPressed ? "Unpress " : "Press ") + buttonName;
}

void ButtonInteractable::Interact(engine::SceneObject& interactor) {
    // Decided once and captured, so that the effect matches the animation that was started: a kill
    // whose enemy is gone ends in nothing, not in a button press.
    const bool kills = HasEnemyChild();
    const AnimationTrigger flip =
        isPressed ? &AnimationController::TriggerUnpressButton : &AnimationController::TriggerPressButton;
    Animate(interactor.Get<MoveableGridEntityBase>(), GetGridPosition(),
            kills ? &AnimationController::TriggerKill : flip,
            [this, kills, user = engine::Ref<engine::SceneObject>{&interactor}] {
                // The user is held as a `Ref` so that its loss can be noticed here. Without a
                // user, or with this object inactive, the interaction has no effect.
                if (!user || !Object().IsActiveInHierarchy()) {
                    return;
                }
                if (kills) {
                    CompleteKill(*user);
                } else {
                    CompletePress(*user);
                }
            });
}

void ButtonInteractable::CompleteKill(engine::SceneObject& killer) {
    auto* victim = Object().GetInChildren<StatusSystem::EntityStatus>();
    // The victim may have recovered, or died, while the blow was on its way.
    if (!HasEnemyChild() || (victim && victim->IsDead())) {
        return;
    }
    // An enemy known only by its layer has no status to kill, yet the message, the base
    // interaction and the event still follow.
    if (victim) {
        victim->Die();
    }
    ShowMessage("Killed enemy at " + buttonName);
    GridInteractable::Interact(killer);
    OnEnemyKilled.Raise();
}

void ButtonInteractable::CompletePress(engine::SceneObject& presser) {
    // Flipped before the message and the base interaction, so both come after the change: a button
    // that was unpressed is reported as "pressed".
    isPressed = !isPressed;
    ShowMessage(buttonName + " is now " + (isPressed ? "pressed" : "unpressed"));
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->PlayButtonSound(Object().Position(), soundType);
    }
    GridInteractable::Interact(presser);
}

} // namespace game
