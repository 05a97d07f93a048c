/*
 * Moves the player between the two ends of a vent, which lie a fixed offset apart. Destination
 * works out the far cell and checks it; walking in uses it as a test, and Interact asks it again
 * before moving the player. The offset and which end is the exit come from VentManager.
 */
#include "game/interaction/VentInteractable.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/GrabbableInteractable.h"
#include "game/interaction/VentManager.h"
#include "game/player/GridCharacterController.h"

namespace game {
namespace {

constexpr const char* BlockedMessage = "Can't crawl through - the other end is blocked!";

} // namespace

ENGINE_COMPONENT(VentInteractable);

void VentInteractable::Describe(engine::Schema<VentInteractable>& schema) {
    schema.Extends<GridInteractable>();
    schema.Requires<engine::BoxCollider>();
}

void VentInteractable::InitializeGridPosition() {
    GridInteractable::InitializeGridPosition();
    if (Map()) {
        Map()->Snap(Object());
    }
    if (!VentManager::Instance()) {
        engine::Log::Error("[VentInteractable] {} needs a VentManager in the scene, and leads nowhere without one",
                           Object().Name());
    }
}

bool VentInteractable::HandlePlayerMoveInto(engine::SceneObject& playerObject, Cell moveDirection) {
    // Destination comes after the cheaper tests because it can show a message or log an error,
    // which should not happen for a vent that is unavailable or approached from the wrong side.
    return IsActionInteractionAvailable() && DirectionCheck(playerObject) && Destination() &&
           GridInteractable::HandlePlayerMoveInto(playerObject, moveDirection);
}

std::optional<Cell> VentInteractable::Destination() const {
    const VentManager* network = VentManager::Instance();
    const GridCharacterController* player = GridCharacterController::Instance();
    if (!network) {
        // That was told as the vent started.
        return std::nullopt;
    }
    if (!player || !Map()) {
        engine::Log::Error("[VentInteractable] {} needs a player and a map", Object().Name());
        return std::nullopt;
    }
    // Counted from the player's cell, not the vent's. With an offset of (10, 0), a player on (2,
    // 3) comes out on (12, 3), and the exit leads from (12, 3) back to (2, 3).
    const Cell destination = player->LocalCoord() + (network->IsExit(*this) ? -network->Offset() : network->Offset());
    // An end without floor is a mistake in the level and goes to the log, while an end that is
    // merely blocked is told to the player below.
    if (!Map()->WithinBounds(destination) || Map()->IsWall(destination)) {
        engine::Log::Error("[VentInteractable] {} leads to {}, where there is no floor", Object().Name(), destination);
        return std::nullopt;
    }
    if (!player->MayStepOnto(destination)) {
        ShowMessage(BlockedMessage, true);
        return std::nullopt;
    }
    return destination;
}

void VentInteractable::Interact(engine::SceneObject& interactor) {
    // A value here also proves that the manager and the player exist, which is why both are used
    // below without a check.
    const std::optional<Cell> destination = Destination();
    if (!destination) {
        return;
    }
    if (auto* grabbable = Object().Get<GrabbableInteractable>()) {
        grabbable->ForceReleaseForPush();
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetMonsterFootsteps("VentFootsteps", VentManager::Instance()->IsExit(*this) ? 0.0f : 1.0f);
    }
    GridCharacterController& player = *GridCharacterController::Instance();
    // Set before MoveTo so that the move starts with a duration of zero.
    player.GetMover().forcedDuration = 0.0f;
    player.MoveTo(*destination);
    GridInteractable::Interact(interactor);
}

} // namespace game
