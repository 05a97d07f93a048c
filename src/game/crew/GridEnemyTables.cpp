/*
 * Builds what the planner works with: beliefs as named conditions, actions that need and give
 * beliefs, and goals that want one. Conditions and callbacks read the enemy's fields when they are
 * called, so they follow those fields as they change. SetupBeliefs has to run before the other two
 * setups, which look beliefs up by name. The small methods at the end are the work that some
 * actions run, and they change the same fields that the beliefs test.
 */
#include <utility>

#include "engine/scene/Scene.h"
#include "game/crew/EnemyBlackboard.h"
#include "game/crew/GridEnemy.h"
#include "game/crew/MoveStrategy.h"
#include "game/entities/GridTogglableEntity.h"
#include "game/entities/GridWeapon.h"
#include "game/grid/GridExtensions.h"
#include "game/interaction/GridInteractable.h"
#include "game/planner/Strategies.h"
#include "game/turns/EntityStatus.h"

namespace game {
namespace {

using CustomExtensions::Distance;
using Strategy = std::unique_ptr<GOAP::IActionStrategy>;

// Marks that no cell is set; HasDestination and the safe space conditions test for it.
constexpr Cell Nowhere = EnemyBlackboard::Nowhere;
// Counted in updates with an empty path, so a walk that has arrived is complete only after 5
// further updates.
constexpr int TurnsAtDestination = 5;

// One action as plain data. The strategy is a unique_ptr, so a row can't be copied. The names in
// needs and gives must match belief names exactly.
struct ActionRow {
    const char* name;
    Strategy strategy;
    std::vector<const char*> needs;
    std::vector<const char*> gives;
    bool useTurn = true;
    float cost = 1.0f;
};

struct GoalRow {
    const char* name;
    float priority;
    const char* wants;
};

// Each want is the effect of exactly one action in SetupActions, so a chain can be read backwards.
// Kill Target wants KilledTarget from Kill Player, which needs CanKillTarget from Chase Player,
// then HasWeapon from Take Weapon, AtWeapon from Go to Weapon and FoundValidWeapon from Find
// Weapon.
constexpr GoalRow Goals[] = {
    {"Move towards player", 1.0f, "NotIdle"},   {"Be at destination", 1.25f, "AtDestination"},
    {"Fix Discrepancy", 2.0f, "NoDiscrepancy"}, {"Follow Ally", 2.5f, "FollowingAlly"},
    {"Kill Target", 3.0f, "KilledTarget"},      {"Take Care of Dead Bodies", 2.75f, "NoDeadBodies"},
    {"Be Unstunned", 4.0f, "IsNotStunned"},
};

Strategy Run(std::function<void()> command) {
    return std::make_unique<GOAP::RunCommandStrategy>(std::move(command));
}

// Moves the strategy out of the row, so a row can be built only once.
GOAP::AgentAction Build(ActionRow& row, const GOAP::Beliefs& beliefs) {
    GOAP::AgentAction::Builder builder{row.name};
    for (const char* belief : row.needs) {
        builder.AddPrecondition(beliefs.at(belief));
    }
    for (const char* belief : row.gives) {
        builder.AddEffect(beliefs.at(belief));
    }
    return builder.WithStrategy(std::move(row.strategy)).UseTurn(row.useTurn).WithCost(row.cost).Build();
}

} // namespace

// The names are the keys that the action and goal tables use, so renaming a belief here means
// renaming it there as well. The conditions keep a pointer to this enemy and must not be called
// after it is gone.
void GridEnemy::SetupBeliefs() {
    // A goal that wants one of these is never met, and so always worth planning for.
    const auto never = [] { return false; };
    const auto distanceTo = [this](const engine::SceneObject& object) {
        return Distance(CellUnder(object), LocalCoord());
    };
    // clang-format off
    const std::pair<const char*, std::function<bool()>> table[] = {
        {"Nothing",           never},
        {"AgentIdle",         [this] { return !GetMover().HasDestination(); }},
        {"HasDestination",    [this] { return destinationCoord != Nowhere && destinationCoord != lastDestinationCoord; }},
        {"AtWeapon",          [this] { return goalWeapon && goalWeapon->LocalCoord() == LocalCoord(); }},
        {"FoundValidWeapon",  [this] { return goalWeapon != nullptr; }},
        {"HasWeapon",         [this] { return currentWeapon != nullptr; }},
        {"HasNoWeapon",       [this] { return !currentWeapon; }},
        {"HasDetectedObject", [this] { return detectedObject != nullptr; }},
        {"NotIdle",           never},
        {"HasAllyToFollow",   [this] { return allyToFollow && !allyToFollow->IsStunned(); }},
        {"FollowingAlly",     never},
        {"HasDiscrepancy",    [this] { return discrepancy != nullptr; }},
        {"NoDiscrepancy",     [this] { return !discrepancy; }},
        {"AtDiscrepancy",     [this, distanceTo] { return DiscrepancySwitch() && distanceTo(*DiscrepancySwitch()) < 3.0f; }},
        {"IsStunned",         [this] { return IsStunned(); }},
        {"IsNotStunned",      [this] { return !IsStunned(); }},
        {"NoDetectedObject",  [this] { return !detectedObject; }},
        {"AtDestination",     [this] { return LocalCoord() == destinationCoord; }},
        {"CanKillTarget",     [this] { return detectedObject && HasInRange(CellUnder(detectedObject->Object())); }},
        {"KilledTarget",      never},
        {"FoundDeadAlly",     [this] { return deadAlly != nullptr; }},
        {"AtAlly",            [this, distanceTo] { return deadAlly && distanceTo(deadAlly->Object()) <= 1.0f; }},
        {"HoldingDeadAlly",   [this] { return deadAlly && deadAlly->IsCarriedBy(*this); }},
        {"HasSafeSpace",      [this] { return safeSpace != Nowhere; }},
        {"AtSafeSpace",       [this] { return safeSpace != Nowhere && Distance(safeSpace, LocalCoord()) <= 1.0f; }},
        {"NoDeadBodies",      [this] { return deadAlly && deadAlly->IsDealtWith(); }},
    };
    // clang-format on
    GOAP::BeliefFactory factory{Object(), beliefs};
    for (const auto& [name, condition] : table) {
        factory.AddBelief(name, condition);
    }
}

// No action gives HasDetectedObject, FoundDeadAlly, HasDiscrepancy or HasAllyToFollow. Those
// depend on what the crew has noticed, so the actions that need them can't be reached by planning
// alone.
void GridEnemy::SetupActions() {
    // Each row gets a strategy of its own, since a MoveStrategy keeps its destination, step counts
    // and failed tries between walks.
    const auto walk = [this](GOAP::MoveStrategy::Walk how) -> Strategy {
        return std::make_unique<GOAP::MoveStrategy>(*this, std::move(how));
    };
    // A walk to something that is gone leads nowhere, and so completes at once.
    const auto cellOf = [this](const auto& entity) { return entity ? entity->LocalCoord() : LocalCoord(); };
    // Measures to the target's own grid cell, while the CanKillTarget belief measures to the cell
    // under its scene object.
    const auto targetIsInRange = [this] { return detectedObject && HasInRange(detectedObject->LocalCoord()); };
    // A body is taken only from beside it: a walk that ends farther off, or finds it gone, gives up the errand's plan.
    const auto isNextToAlly = [this] { return beliefs.at("AtAlly").Evaluate(); };
    // Read while the table is built, not when the action runs: with 3 turns left the idle strategy
    // is given 3, and without a status 0.
    const int stun = GetEntityStatus() ? GetEntityStatus()->StunnedTurnsRemaining() : 0;

    // The planner tries the actions in this order.
    // clang-format off
    ActionRow table[] = {
        {.name = "Recover from Stun",
         .strategy = std::make_unique<GOAP::IdleStrategy>(static_cast<float>(stun)),
         .needs = {"IsStunned"}, .gives = {"IsNotStunned"}},
        {.name = "MoveTowardsPlayer",
         .strategy = walk({.destination = [this] { return OneStepTowardPlayer(); },
                           .stopCondition = [] { return true; }}),
         .needs = {}, .gives = {"NotIdle"}, .cost = 2.0f},
        {.name = "Find Weapon",
         .strategy = Run([this] { FindWeapon(); }),
         .needs = {}, .gives = {"FoundValidWeapon"}},
        {.name = "Find Path to Dead Ally",
         .strategy = walk({.destination = [this] { return deadAlly ? CellUnder(deadAlly->Object()) : LocalCoord(); },
                           .stopCondition = [this, isNextToAlly] { return !deadAlly || isNextToAlly(); },
                           .approaches = true,
                           .failCondition = [isNextToAlly] { return !isNextToAlly(); }}),
         .needs = {"FoundDeadAlly"}, .gives = {"AtAlly"}},
        {.name = "Grab Dead Ally",
         .strategy = Run([this] { GrabDeadAlly(); }),
         .needs = {"AtAlly"}, .gives = {"HoldingDeadAlly", "HasSafeSpace"}},
        {.name = "Go to Safe Space",
         .strategy = walk({.destination = [this] { return safeSpace != Nowhere ? safeSpace : LocalCoord(); }}),
         .needs = {"HoldingDeadAlly", "HasSafeSpace"}, .gives = {"AtSafeSpace"}},
        {.name = "Release Dead Ally",
         .strategy = Run([this] { ReleaseDeadAlly(); }),
         .needs = {"AtSafeSpace"}, .gives = {"NoDeadBodies"}},
        {.name = "Find Destination",
         .strategy = Run([this] { GetDestination(); }),
         .needs = {}, .gives = {"HasDestination"}, .useTurn = false},
        {.name = "Go to Destination",
         .strategy = walk({.destination = [this] { return destinationCoord; },
                           .stayAtDestinationDuration = TurnsAtDestination,
                           .stopCondition = [this] { return detectedObject != nullptr; },
                           .performOnStop = [this] { ReleaseDestination(); },
                           .squeezes = true}),
         .needs = {"HasDestination"}, .gives = {"AtDestination"}},
        {.name = "Go to Weapon",
         .strategy = walk({.destination = [this, cellOf] { return cellOf(goalWeapon); }}),
         .needs = {"HasDetectedObject", "FoundValidWeapon"}, .gives = {"AtWeapon"}},
        {.name = "Chase Player",
         .strategy = walk({.destination = [this, cellOf] { return cellOf(detectedObject); },
                           .updatePath = true,
                           .stopCondition = targetIsInRange,
                           .approaches = true,
                           .failCondition = [this, cellOf, targetIsInRange] {
                               // A vanished target makes cellOf give the enemy's own cell, so the
                               // chase then doesn't count as failed. A target still 2 cells away
                               // from a weapon of range 2 does fail it.
                               return cellOf(detectedObject) != LocalCoord() && !targetIsInRange();
                           }}),
         .needs = {"HasDetectedObject", "HasWeapon", "IsNotStunned"}, .gives = {"CanKillTarget"}},
        {.name = "Go to Discrepancy",
         .strategy = walk({.destination = [this] { return DiscrepancySwitch() ? CellUnder(*DiscrepancySwitch()) : LocalCoord(); }}),
         .needs = {"HasDiscrepancy", "IsNotStunned"}, .gives = {"AtDiscrepancy"}},
        {.name = "Follow Ally",
         .strategy = walk({.destination = [this, cellOf] { return cellOf(allyToFollow); },
                           .updatePath = true,
                           .stopCondition = [this] { return !allyToFollow || !allyToFollow->detectedObject; }}),
         .needs = {"HasAllyToFollow"}, .gives = {"FollowingAlly"}},
        {.name = "Take Weapon",
         .strategy = Run([this] { TakeWeapon(); }),
         .needs = {"HasDetectedObject", "AtWeapon"}, .gives = {"HasWeapon"}, .useTurn = false},
        {.name = "Kill Player",
         .strategy = Run([this] { KillTarget(); }),
         .needs = {"HasDetectedObject", "CanKillTarget", "IsNotStunned"}, .gives = {"KilledTarget"}},
        {.name = "Fix Discrepancy",
         .strategy = Run([this] { FixDiscrepancy(); }),
         .needs = {"HasDiscrepancy", "AtDiscrepancy", "IsNotStunned"}, .gives = {"NoDiscrepancy"}},
    };
    // clang-format on
    for (ActionRow& row : table) {
        actions.push_back(Build(row, beliefs));
    }
}

void GridEnemy::SetupGoals() {
    for (const auto& [name, priority, wants] : Goals) {
        goals.push_back(
            GOAP::AgentGoal::Builder{name}.WithPriority(priority).WithDesiredEffect(beliefs.at(wants)).Build());
    }
}

// Null both without a discrepancy and for one without a switch; the walk to it then leads to the
// enemy's own cell.
const engine::SceneObject* GridEnemy::DiscrepancySwitch() const {
    return discrepancy && discrepancy->Switch() ? &discrepancy->Switch()->Object() : nullptr;
}

// The range itself is outside: a weapon of range 2 reaches a target at distance 1 but not one at
// 2. Without a weapon nothing is in range.
bool GridEnemy::HasInRange(Cell target) const {
    return currentWeapon && Distance(target, LocalCoord()) < static_cast<float>(currentWeapon->Range());
}

// Only marks a weapon as the goal of a walk; TakeWeapon picks it up. When the draw gives nothing,
// an earlier choice stays.
void GridEnemy::FindWeapon() {
    if (const engine::SceneObject* weapon = CustomExtensions::GetRandom(engine::Scene::Get().Tagged("Weapon"))) {
        goalWeapon = weapon->Get<GridWeapon>();
    }
}

void GridEnemy::TakeWeapon() {
    if (goalWeapon) {
        // Emptying goalWeapon matters beyond this method: ConcludeScan doesn't count looks without
        // a sighting while a target and a goalWeapon are both set.
        currentWeapon = std::exchange(goalWeapon, nullptr);
        // Hidden, not destroyed, as HasInRange goes on reading its range.
        currentWeapon->Object().SetActive(false);
    }
}

// Leaves detectedObject set; LoseTarget or a later look changes it.
void GridEnemy::KillTarget() const {
    if (detectedObject && detectedObject->GetEntityStatus()) {
        detectedObject->GetEntityStatus()->Die();
    }
}

void GridEnemy::FixDiscrepancy() {
    if (discrepancy) {
        // Somebody else may have put it right on the way here, and toggling it would undo that.
        GridInteractable* toggleSwitch = discrepancy->Switch();
        // One in the way is toggled even if it stands as the blackboard expects, because it blocks
        // the path.
        if (toggleSwitch && (isDiscrepancyInTheWay || IsAmiss(*discrepancy))) {
            toggleSwitch->InteractNoConsume(Object());
        }
        // The next look skips this cell among the Environment objects. Otherwise something toggled
        // only to clear the way could differ from the blackboard and be found amiss at once.
        lastDiscrepancyCoord = discrepancy->LocalCoord();
    }
    discrepancy = nullptr;
    // The toggle may have opened cells that were avoided, so they have to be gathered anew by
    // looking.
    avoidTiles.clear();
}

} // namespace game
