#include "game/interaction/VentInteractable.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Schema.h"
#include "game/audio/AudioManager.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/GrabbableInteractable.h"
#include "game/interaction/VentManager.h"
#include "game/player/GridCharacterController.h"

namespace game {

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
}

void VentInteractable::Interact(engine::SceneObject& interactor) {
    const VentManager* network = VentManager::Instance();
    GridCharacterController* player = GridCharacterController::Instance();
    if (!network || !player || !Map()) {
        engine::Log::Error("[VentInteractable] {} needs a VentManager, a player and a map", Object().Name());
        return;
    }
    const bool isExit = network->IsExit(*this);
    const Cell destination = player->LocalCoord() + (isExit ? -network->Offset() : network->Offset());
    if (!Map()->WithinBounds(destination) || Map()->IsWall(destination)) {
        engine::Log::Error("[VentInteractable] {} leads to {}, where there is no floor", Object().Name(), destination);
        return;
    }
    if (auto* grabbable = Object().Get<GrabbableInteractable>()) {
        grabbable->ForceReleaseForPush();
    }
    if (AudioManager* audio = AudioManager::Instance()) {
        audio->SetMonsterFootsteps("VentFootsteps", isExit ? 0.0f : 1.0f);
    }
    player->GetMover().forcedDuration = 0.0f;
    player->MoveTo(destination);
    GridInteractable::Interact(interactor);
}

} // namespace game
