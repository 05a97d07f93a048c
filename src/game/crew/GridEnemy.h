#pragma once

#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "engine/scene/LayerMask.h"
#include "game/entities/ReactiveGridEntity.h"
#include "game/grid/GridPathfindingService.h"
#include "game/planner/AgentAction.h"
#include "game/planner/AgentGoal.h"
#include "game/planner/BeliefFactory.h"
#include "game/planner/IGoapPlanner.h"

namespace game {

class ButtonInteractable;
class EnemyBlackboard;
class GrabbableInteractable;
class GridCharacterController;
class GridInteractable;
class GridTogglableEntity;
class GridWeapon;
class Node;

/// A cell of the band that a crew member watches.
struct VisionTile {
    Cell localCoord;
    bool onlyInLight = false;

    bool operator==(const VisionTile&) const = default;
};

/// A crew member. After each player action it takes one step of its plan and looks ahead.
/// It notices the player only while it holds a discrepancy: a switchable object that is not as the level began.
/// Stunned during its own step it becomes a kill switch, and dead it lies inside a body that can be dragged.
class GridEnemy : public ReactiveGridEntity {
public:
    static void Describe(engine::Schema<GridEnemy>& schema);

    /// On every look that finds the player.
    static inline engine::Event<GridEnemy&> OnPlayerDetected;
    /// When a pursuer gives up or dies.
    static inline engine::Event<GridEnemy&> OnPlayerLost;
    /// The same, for this one's followers.
    engine::Event<> OnLostObject;
    engine::Event<> OnStun;

    // Planning

    /// Empty between actions.
    std::string_view CurrentActionName() const;
    /// Drops the running action and goal, without stopping the action.
    void ReevaluatePlan();
    /// Replaces the plan if a more important goal than the running one can be reached.
    void CalculatePlan();

    // Walking

    /// The steps that are left of the latest walk.
    Route& CurrentPath() { return currentPath; }
    std::set<Cell>& AvoidTiles() { return avoidTiles; }
    /// Takes the next of its own destinations in turn or, having none, reserves a shared one.
    Cell GetDestination();
    void ReleaseDestination();
    Cell OneStepTowardPlayer() const;
    /// Whether the player stands on the cell, or what somebody else holds lies there. Crew pass all else.
    bool IsKeptFrom(Cell cell) const;
    void UpdateEnemyRotation() const;
    /// Neither of these moves the dead.
    bool TryMove(Cell direction) override;
    void MoveTo(Cell targetCoord) override;

    // Looking

    /// The band of the last look, in scan order. It may reach beyond the grid.
    const std::vector<VisionTile>& VisionTiles() const { return visionTiles; }
    int TotalVisionDistance() const { return totalVisionDistance; }
    int DarkVisionDistance() const { return darkVisionDistance; }
    MoveableGridEntityBase* DetectedObject() const { return detectedObject.Get(); }
    GridTogglableEntity* Discrepancy() const { return discrepancy.Get(); }
    GridEnemy* AllyToFollow() const { return allyToFollow.Get(); }

    /// Rebuilds the band, then brings the two distances into their ranges.
    void GetVisibleTiles();
    void UseVision();
    /// Takes the object up as the discrepancy if it has changed or, with `forceFix`, whatever its state.
    bool CheckDiscrepancy(const engine::SceneObject& tileObject, bool forceFix);
    void NotifyNearbyAllies(Cell center, int radius);
    /// Ignored by one who has a target or follows somebody already.
    void FollowAlly(GridEnemy& ally);
    static bool IsWithinRadius(Cell center, Cell position, int radius);

    // The body

    bool IsKillable() const;
    /// These two make the clone when there is none; without a blackboard they give none.
    GrabbableInteractable* MyGrabbableInteraction();
    ButtonInteractable* MyKillableInteraction();
    void SetMyGrabbableInteraction(engine::Ref<GrabbableInteractable> body) { myGrabbableInteraction = body; }
    void SetMyKillableInteraction(engine::Ref<ButtonInteractable> button) { myKillableInteraction = button; }

private:
    struct Scan {
        bool hasFinding = false;
        bool hasSighting = false;
    };

    // GridEnemy.cpp
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnStartMoving() const { SetWalking(true); }
    void OnFinishMoving();
    void ReactToPlayerAction() override;
    void StartNextAction();
    /// True when the action has ended without using up the turn.
    bool AdvanceAction();
    void FaceWhatMatters();
    Cell CellUnder(const engine::SceneObject& object) const;

    // GridEnemyTables.cpp
    void SetupBeliefs();
    void SetupActions();
    void SetupGoals();
    const engine::SceneObject* DiscrepancySwitch() const;
    bool HasInRange(Cell target) const;
    void FindWeapon();
    void TakeWeapon();
    void KillTarget() const;
    void FixDiscrepancy();

    // GridEnemyWalking.cpp
    void ReleaseReservation();
    void SetWalking(bool walking) const;
    bool HasFixture(Cell cell) const;
    bool LeavesSomethingBehind() const override;

    // GridEnemyVision.cpp
    void AddVisionLine(Cell start, int firstDistance);
    /// `occupant` is what stands on the tile, if anything does, whether or not there is light to see it by.
    void Examine(VisionTile tile, const engine::SceneObject* occupant, Scan& scan);
    void LookForDiscrepancy(const engine::SceneObject& object, const Node& node, Cell cell, Scan& scan);
    void LookForCharacters(const engine::SceneObject& object, Scan& scan);
    /// Whether it is not as the level began.
    bool IsAmiss(const GridTogglableEntity& entity) const;
    void ConcludeScan(const Scan& scan);
    void LoseTarget();
    void ResetFollowAlly();

    // GridEnemyBody.cpp
    void HandleStunInteraction();
    void BecomeKillable();
    void KeepKillSwitchOnCell();
    void Unstun();
    void Die();
    /// Brings the clone to its cell and becomes its child.
    void Enter(GridInteractable& clone);
    void PutKillSwitchAway();

    // GridEnemyBearing.cpp
    bool IsCarriedBy(const GridEnemy& bearer) const;
    bool IsCarriedByOtherThan(const GridEnemy& bearer) const;
    bool IsDealtWith() const;
    void GrabDeadAlly();
    void ReleaseDeadAlly();
    void ForgetDeadAlly();
    /// Gives up a body that is gone or in other hands, and lets go of one that it has no reason to hold.
    void ReviewErrand();
    void DropBody();

    engine::Ref<EnemyBlackboard> blackboard;
    engine::Ref<GridCharacterController> player;

    GOAP::Beliefs beliefs;
    std::vector<GOAP::AgentAction> actions;
    std::vector<GOAP::AgentGoal> goals;
    std::unique_ptr<GOAP::IGoapPlanner> gPlanner;
    GOAP::ActionPlan actionPlan;
    const GOAP::AgentGoal* currentGoal = nullptr;
    const GOAP::AgentGoal* lastGoal = nullptr;
    GOAP::AgentAction* currentAction = nullptr;

    Route currentPath;
    std::set<Cell> avoidTiles;
    Cell destinationCoord;
    Cell lastDestinationCoord;
    /// The shared destination that this one has closed, and that only this one may open again.
    std::optional<Cell> reservation;
    engine::Ref<engine::SceneObject> myDestinationsParentObject;
    std::vector<engine::Ref<GridTogglableEntity>> myDestinations;
    std::size_t currentDestinationIndex = 0;
    /// It stands in a switch, a terminal or the like, which keeps the cell when it leaves.
    bool coversFixture = false;
    bool leavesFixture = false;

    int totalVisionDistance = 3;
    int darkVisionDistance = 1;
    engine::LayerMask targetTag;
    engine::LayerMask watchedLayers;
    std::vector<VisionTile> visionTiles;
    engine::Ref<MoveableGridEntityBase> detectedObject;
    /// From a sighting until the loss has been announced, even if something else hides the target meanwhile.
    bool isPursuing = false;
    int turnsSinceLostObject = 3;
    engine::Ref<GridEnemy> allyToFollow;
    engine::Ref<GridTogglableEntity> discrepancy;
    /// It was taken up for standing in the way, not for being amiss, and is switched whatever its state.
    bool isDiscrepancyInTheWay = false;
    Cell lastDiscrepancyCoord;
    engine::Ref<GridWeapon> currentWeapon;
    engine::Ref<GridWeapon> goalWeapon;

    /// Where it stands in the scene while it is inside neither of its clones.
    engine::Ref<engine::SceneObject> enemyParent;
    engine::Ref<GrabbableInteractable> myGrabbableInteraction;
    engine::Ref<ButtonInteractable> myKillableInteraction;
    /// A reaction has ended during the present stun.
    bool isExposed = false;
    engine::Ref<GridEnemy> deadAlly;
    Cell safeSpace;
};

} // namespace game
