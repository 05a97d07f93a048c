/*
 * Gathers at the start the objects that the crew share, and answers where a crew member may go. A
 * destination is reserved by closing its togglable and freed by opening it, so that state is the
 * only record here of its being taken. OnCreate settles which instance stays, and OnStart fills
 * the lists that the queries read, so the queries find nothing before it has run.
 */
#include "game/crew/EnemyBlackboard.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "game/entities/GridTogglableEntity.h"
#include "game/grid/GridExtensions.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/ButtonInteractable.h"
#include "game/interaction/GrabbableInteractable.h"

namespace game {
namespace {

constexpr std::string_view DestinationTag = "Destination";

// An object that has the tag but no GridTogglableEntity is given one, so that it can be closed and
// opened like the rest.
EnemyBlackboard::Togglables Tagged(std::string_view tag) {
    EnemyBlackboard::Togglables found;
    for (engine::SceneObject* object : engine::Scene::Get().Tagged(tag)) {
        found.emplace_back(&object->GetOrAdd<GridTogglableEntity>());
    }
    return found;
}

} // namespace

ENGINE_COMPONENT(EnemyBlackboard);

void EnemyBlackboard::Describe(engine::Schema<EnemyBlackboard>& schema) {
    schema.Setting("grabbableInteraction", &EnemyBlackboard::grabbableInteraction);
    schema.Setting("killableInteraction", &EnemyBlackboard::killableInteraction);
    // Crew would shuttle for good between two cells on their way to a destination off the floor.
    schema.AfterScene([](EnemyBlackboard& /*blackboard*/, const engine::SceneContents& scene) {
        for (const engine::SceneObject* object : scene.Objects()) {
            if (object->Tag() == DestinationTag) {
                LevelMap::RefuseOffTheFloor(scene, *object);
            }
        }
    });
}

void EnemyBlackboard::ReportMissing() {
    engine::Log::Error("The crew need a blackboard object with a grabbable and a killable child");
}

void EnemyBlackboard::OnCreate() {
    // The first blackboard keeps its place, and a later one removes itself.
    if (Instance()) {
        Destroy();
    } else {
        TakeOverInstance();
    }
}

void EnemyBlackboard::OnStart() {
    // If either setting is empty both are looked up among the children, which replaces the one
    // that was set.
    if (!grabbableInteraction || !killableInteraction) {
        grabbableInteraction = Object().GetInChildren<GrabbableInteractable>(engine::Inactive::Include);
        killableInteraction = Object().GetInChildren<ButtonInteractable>(engine::Inactive::Include);
    }
    if (!grabbableInteraction || !killableInteraction) {
        ReportMissing();
    }
    allDestinations = Tagged(DestinationTag);
    allSafeSpaces = Tagged("Safe Space");
    engine::Scene::Get().ForEach<GridTogglableEntity>([this](GridTogglableEntity& entity) {
        // A closed destination means a reservation, not a feature of the level, so it is kept out
        // of the list.
        if (entity.IsClosed() && entity.Object().Tag() != DestinationTag) {
            knownEnabledItems.emplace_back(&entity);
        }
    });
}

bool EnemyBlackboard::TryGetDestination(Cell& destination, Cell exceptFor) const {
    if (allDestinations.empty()) {
        engine::Log::Warning("{}: No destinations found with tag 'Destination'", Object().Name());
        return false;
    }
    Togglables candidates;
    std::ranges::copy_if(allDestinations, std::back_inserter(candidates), [=](const auto& candidate) {
        // Objects that are gone, reserved destinations and the cell to avoid all drop out. With
        // stops at (2,3) closed, (4,1) open and (6,6) open, and exceptFor (4,1), only (6,6) is
        // left to draw from.
        return candidate && !candidate->IsClosed() && candidate->LocalCoord() != exceptFor;
    });
    if (candidates.empty()) {
        engine::Log::Warning("{}: No destinations found", Object().Name());
        return false;
    }
    const auto chosen = CustomExtensions::GetRandom(candidates);
    // Closing it is the reservation itself: the filter above passes over it until
    // ReleaseDestination opens it.
    chosen->Close();
    destination = chosen->LocalCoord();
    return true;
}

void EnemyBlackboard::ReleaseDestination(Cell coord) const {
    // The match is by cell alone and does not ask who made the reservation, so the caller must
    // pass only a cell that it has reserved itself. A cell without a destination is ignored.
    const auto found = std::ranges::find_if(
        allDestinations, [=](const auto& destination) { return destination && destination->LocalCoord() == coord; });
    if (found != allDestinations.end()) {
        (*found)->Open();
    }
}

Cell EnemyBlackboard::GetClosestSafeSpace(Cell from) const {
    Cell closest = Nowhere;
    // This is also the upper limit: with no space nearer than this the result stays Nowhere, which
    // callers have to tell from a real cell.
    float shortest = 9999.0f;
    for (const auto& space : allSafeSpaces) {
        if (space && CustomExtensions::Distance(from, space->LocalCoord()) < shortest) {
            closest = space->LocalCoord();
            shortest = CustomExtensions::Distance(from, closest);
        }
    }
    return closest;
}

} // namespace game
