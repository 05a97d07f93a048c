/*
 * Moves an enemy's scene object in and out of two shells, one that lets it be killed while stunned
 * and one that lets its dead body be grabbed. Each shell is cloned once from a pattern on the
 * blackboard, and the enemy's parent in the scene tells whether it can be killed. Leaving the kill
 * switch therefore means reparenting the enemy first and putting the switch away after that.
 */
#include "engine/scene/Scene.h"
#include "game/crew/EnemyBlackboard.h"
#include "game/crew/GridEnemy.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/ButtonInteractable.h"
#include "game/interaction/GrabbableInteractable.h"
#include "game/turns/EntityStatus.h"

namespace game {
namespace {

// Copies the pattern only while there is no clone; later calls just set the name again. Gives null
// when there is neither a clone nor a pattern.
template <class T>
T* CloneOnce(engine::Ref<T>& clone, const T* pattern, const std::string& name) {
    if (!clone && pattern) {
        clone = engine::Scene::Get().Adopt(pattern->Object().Copy(), pattern->Object().Parent()).template Get<T>();
    }
    if (clone) {
        clone->Object().SetName(name);
    }
    return clone.Get();
}

} // namespace

GrabbableInteractable* GridEnemy::MyGrabbableInteraction() {
    return CloneOnce(myGrabbableInteraction, blackboard ? blackboard->GrabbableInteraction() : nullptr,
                     Object().Name() + " (Grabbable)");
}

ButtonInteractable* GridEnemy::MyKillableInteraction() {
    return CloneOnce(myKillableInteraction, blackboard ? blackboard->KillableInteraction() : nullptr,
                     Object().Name() + " (Killable)");
}

bool GridEnemy::IsKillable() const {
    return myKillableInteraction && Object().Parent() == &myKillableInteraction->Object();
}

void GridEnemy::HandleStunInteraction() {
    isExposed = IsStunned();
}

void GridEnemy::BecomeKillable() {
    // IsKillable stops a repeated call from entering again and subscribing Die a second time.
    if (!isExposed || !IsStunned() || IsDead() || IsKillable()) {
        return;
    }
    if (ButtonInteractable* killSwitch = MyKillableInteraction()) {
        Enter(*killSwitch);
        killSwitch->SubscribeEvent(GetEntityStatus(), &StatusSystem::EntityStatus::Die);
    }
}

void GridEnemy::KeepKillSwitchOnCell() {
    if (IsKillable()) {
        // The switch goes ahead; its child has yet to glide there.
        const glm::vec3 position = Object().Position();
        myKillableInteraction->Object().SetPosition(WorldCoord());
        myKillableInteraction->SetGridPosition(LocalCoord());
        Object().SetPosition(position);
    }
}

void GridEnemy::Unstun() {
    isExposed = false;
    if (IsKillable()) {
        // Has to come first: PutKillSwitchAway does nothing while the enemy is still the switch's
        // child.
        Object().SetParent(enemyParent.Get());
        PutKillSwitchAway();
    }
}

void GridEnemy::Die() {
    DropBody();
    GetMover().ResetPath();
    SetWalking(false);
    GrabbableInteractable* body = MyGrabbableInteraction();
    if (body && CurrentMap()) {
        Object().SetPosition(CurrentMap()->CentreAtHeight(LocalCoord(), Object().Position().y));
        // Reparenting to the body's shell ends IsKillable, so that PutKillSwitchAway below can
        // act.
        Enter(*body);
    }
    visionTiles.clear();
    ReevaluatePlan();
    PutKillSwitchAway();
    ReleaseDestination();
    if (isPursuing) {
        LoseTarget();
    }
}

void GridEnemy::Enter(GridInteractable& clone) {
    engine::SceneObject& shell = clone.Object();
    // The shell moves before the enemy becomes its child, or it would drag the enemy along.
    shell.SetPosition(Object().Position());
    shell.SetParent(enemyParent.Get());
    Object().SetParent(&shell);
    shell.SetActive(true);
    clone.SetGridPosition(LocalCoord());
}

void GridEnemy::PutKillSwitchAway() {
    if (!myKillableInteraction || !blackboard || IsKillable()) {
        return;
    }
    myKillableInteraction->UnsubscribeEvent(GetEntityStatus(), &StatusSystem::EntityStatus::Die);
    engine::SceneObject& shell = myKillableInteraction->Object();
    shell.SetPosition(blackboard->Object().Position());
    shell.SetParent(&blackboard->Object());
    shell.SetActive(false);
}

} // namespace game
