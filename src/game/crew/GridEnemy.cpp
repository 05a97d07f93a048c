/*
 * Runs a crew member's turn: after a player action it reviews its errand, advances its plan, turns
 * to what matters and looks again. StartNextAction takes the next action from the plan,
 * AdvanceAction updates it and retires it once complete, and ReactToPlayerAction repeats the two
 * until a turn is used up or an action is still under way. The current action and goal carry over
 * between turns. OnCreate finds the collaborators and OnStart builds the planner's tables and
 * listens to the mover, so both have to come before the first reaction.
 */
#include "game/crew/GridEnemy.h"

#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/animation/EnemyAnimationController.h"
#include "game/audio/SoundEvents.h"
#include "game/crew/EnemyBlackboard.h"
#include "game/entities/GridTogglableEntity.h"
#include "game/entities/GridWeapon.h"
#include "game/grid/GridExtensions.h"
#include "game/grid/LevelMap.h"
#include "game/planner/GoapPlanner.h"
#include "game/player/GridCharacterController.h"
#include "game/turns/EntityStatus.h"

namespace game {
namespace {

// Bounds the actions of a single reaction, since a plan whose actions never use the turn would
// otherwise keep the loop going for good.
constexpr int MaxPasses = 999;

} // namespace

using engine::Log;

ENGINE_COMPONENT(GridEnemy);

void GridEnemy::Describe(engine::Schema<GridEnemy>& schema) {
    schema.Extends<ReactiveGridEntity>();
    // A band of 0 or less cells is none. Each look clamps both lengths for the next, so only the first look takes a
    // long band as given, and the bound keeps that look short.
    schema.Setting("totalVisionDistance", &GridEnemy::totalVisionDistance).AtMost(LevelMap::MaxSide);
    schema.Setting("darkVisionDistance", &GridEnemy::darkVisionDistance);
    schema.Setting("targetTag", &GridEnemy::targetTag);
    schema.Setting("destinationCoord", &GridEnemy::destinationCoord);
    schema.Setting("lastDestinationCoord", &GridEnemy::lastDestinationCoord);
    schema.Setting("myDestinationsParentObject", &GridEnemy::myDestinationsParentObject);
    schema.Setting("currentWeapon", &GridEnemy::currentWeapon);
    // Crew would shuttle for good between two cells on their way to a stop off the floor. The first of them looks at
    // every round once, however many share it.
    schema.AfterScene([](GridEnemy& enemy, const engine::SceneContents& scene) {
        if (&enemy != scene.First<GridEnemy>()) {
            return;
        }
        std::set<const engine::SceneObject*> rounds;
        for (const engine::SceneObject* object : scene.Objects()) {
            const auto* crew = object->Get<GridEnemy>();
            // The insertion succeeds only the first time a round is met, which is what skips the
            // rounds that several crew members share.
            if (engine::SceneObject* round = crew ? crew->myDestinationsParentObject.Get() : nullptr;
                round && rounds.insert(round).second) {
                for (const GridTogglableEntity* stop :
                     round->GetAllInChildren<GridTogglableEntity>(engine::Inactive::Include)) {
                    LevelMap::RefuseOffTheFloor(scene, stop->Object());
                }
            }
        }
    });
}

void GridEnemy::OnCreate() {
    ReactiveGridEntity::OnCreate();
    player = engine::Scene::Get().First<GridCharacterController>();
    gPlanner = std::make_unique<GOAP::GoapPlanner>();
    enemyParent = Object().Parent();
    animationController = Object().GetInChildren<EnemyAnimationController>();
    watchedLayers = targetTag | engine::LayerMask::Named({"Light", "Enemy", "Interaction", "Environment"});
    blackboard = engine::Scene::Get().First<EnemyBlackboard>();
    if (!blackboard) {
        EnemyBlackboard::ReportMissing();
    }
    if (myDestinationsParentObject) {
        // Inactive stops are left out of the round here, although the scene check in Describe
        // looks at them too.
        const auto own = myDestinationsParentObject->GetAllInChildren<GridTogglableEntity>();
        myDestinations.assign(own.begin(), own.end());
    }
    OnActionTaken.Add(this, &GridEnemy::KeepKillSwitchOnCell);
    // Ahead of all other listeners, so that whoever hears of the death finds the body there.
    if (StatusSystem::EntityStatus* status = GetEntityStatus()) {
        status->OnDeath.Add(this, &GridEnemy::Die);
        status->OnUnstun.Add(this, &GridEnemy::Unstun);
    }
}

void GridEnemy::OnStart() {
    ReactiveGridEntity::OnStart();
    SetupBeliefs();
    SetupActions();
    SetupGoals();
    GetMover().OnTileMove.Add(this, &GridEnemy::SetLocalCoord);
    GetMover().OnStartMove.Add(this, &GridEnemy::OnStartMoving);
    GetMover().OnFinishMove.Add(this, &GridEnemy::OnFinishMoving);
    UpdateEnemyRotation();
}

void GridEnemy::OnFinishMoving() {
    UseVision();
    SetWalking(false);
    BecomeKillable();
}

// The cell of one who is dead belongs to the body.
void GridEnemy::OnDestroy() {
    if (!IsDead()) {
        ReactiveGridEntity::OnDestroy();
    }
}

void GridEnemy::ReactToPlayerAction() {
    if (!player || !CurrentMap()) {
        Log::Warning("{}: Missing required components for pathfinding", Object().Name());
        return;
    }
    // This comes before any planning, so that the plan is not built on a body that is gone or in
    // other hands.
    ReviewErrand();
    bool goesOn = true;
    // Another pass follows only when an action has completed without using the turn. If two such
    // actions precede a step that uses it, the third pass ends the loop. An action that is still
    // incomplete, or the lack of a plan, ends it at once.
    for (int pass = 0; goesOn && pass < MaxPasses; ++pass) {
        if (!currentAction) {
            StartNextAction();
        }
        goesOn = AdvanceAction();
        FaceWhatMatters();
    }
    UseVision();
    HandleStunInteraction();
    PlaySound(SoundEvents::npcWalking, Object().Position());
}

// It plans anew before every action, even in the middle of a plan. When no better goal is found,
// the plan in hand stays and its next action is popped, so a plan is followed to its end unless
// something more important comes up.
void GridEnemy::StartNextAction() {
    Log::Info("Finding plan");
    CalculatePlan();
    if (actionPlan.actions.empty()) {
        return;
    }
    currentGoal = actionPlan.agentGoal;
    Log::Info("{} with {} actions in plan", currentGoal->Name(), actionPlan.actions.size());
    currentAction = actionPlan.actions.top();
    actionPlan.actions.pop();
    Log::Info("Popped {}", currentAction->Name());
    currentAction->Start();
}

bool GridEnemy::AdvanceAction() {
    if (currentAction) {
        currentAction->Update();
    }
    // What the action set off may have dropped it.
    if (!currentAction || !currentAction->Complete()) {
        return false;
    }
    // The reference keeps the action within reach after currentAction is cleared, as its failure
    // and its use of the turn are still to be read.
    GOAP::AgentAction& action = *currentAction;
    Log::Info("{} complete", action.Name());
    action.Stop();
    currentAction = nullptr;
    // A failure throws away the remaining actions and clears the goal, so the next planning weighs
    // all goals again. The goal is not recorded as the last one, which happens only when a plan
    // has run to its end.
    if (action.Failed()) {
        actionPlan = {};
        currentGoal = nullptr;
    } else if (actionPlan.actions.empty()) {
        Log::Info("Plan done");
        lastGoal = std::exchange(currentGoal, nullptr);
    }
    return !action.UseTurn();
}

void GridEnemy::CalculatePlan() {
    std::vector<const GOAP::AgentGoal*> candidates;
    candidates.reserve(goals.size());
    for (const GOAP::AgentGoal& goal : goals) {
        // Only a strictly higher priority can interrupt. With a running goal of priority 3, goals
        // of 1 and 3 are left out and one of 5 competes; with no running goal all of them do.
        if (!currentGoal || goal.Priority() > currentGoal->Priority()) {
            // The candidates are addresses of elements of `goals`, so that vector must not grow or
            // be reordered while a plan or goal pointer is in use.
            candidates.push_back(&goal);
        }
    }
    if (std::optional<GOAP::ActionPlan> plan = gPlanner->Plan(actions, std::move(candidates), lastGoal)) {
        actionPlan = std::move(*plan);
    }
}

// An action may cause this from within its own Update, which is why AdvanceAction tests
// currentAction again afterwards. With no goal running, the next planning considers every goal.
void GridEnemy::ReevaluatePlan() {
    Log::Info("Target changed, clearing current action and goal");
    currentAction = nullptr;
    currentGoal = nullptr;
}

std::string_view GridEnemy::CurrentActionName() const {
    return currentAction ? currentAction->Name() : std::string_view{};
}

// A detected target takes precedence over the path. With neither, the direction stays as it was
// and only the rotation is brought up to date.
void GridEnemy::FaceWhatMatters() {
    if (detectedObject) {
        SetCurrentDirection(CustomExtensions::GetDirectionTo(LocalCoord(), CellUnder(detectedObject->Object())));
    } else if (!currentPath.empty()) {
        SetCurrentDirection(CustomExtensions::GetDirectionTo(LocalCoord(), currentPath.front()));
    }
    UpdateEnemyRotation();
}

// Needs a current map, which ReactToPlayerAction has checked before it gets as far as facing
// anything.
Cell GridEnemy::CellUnder(const engine::SceneObject& object) const {
    return CurrentMap()->WorldToGrid(object.Position());
}

} // namespace game
