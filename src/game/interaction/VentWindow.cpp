/*
 * Opens a window's view when the player is found on its cell and closes it when the player has
 * left. The cell is fixed at the start, and without a map the window never listens for player
 * actions.
 */
#include "game/interaction/VentWindow.h"

#include "engine/scene/Schema.h"
#include "game/grid/LevelManager.h"
#include "game/grid/LevelMap.h"
#include "game/interaction/VentManager.h"
#include "game/player/GridCharacterController.h"
#include "game/turns/ReactiveTurnManager.h"

namespace game {

ENGINE_COMPONENT(VentWindow);

void VentWindow::OnStart() {
    if (const LevelMap* map = LevelManager::GetCurrentMap()) {
        localCoord = map->Snap(Object());
        ReactiveTurnSystem::ListenToPlayerActions(this, &VentWindow::UpdateView);
    }
}

// Otherwise the cameras would stay set for a window that is gone.
void VentWindow::OnDestroy() {
    if (CurrentlyViewed()) {
        VentManager::Instance()->LookThrough(nullptr);
    }
}

bool VentWindow::CurrentlyViewed() const {
    const VentManager* network = VentManager::Instance();
    return network && network->ViewedWindow() == this;
}

void VentWindow::UpdateView() const {
    VentManager* network = VentManager::Instance();
    const GridCharacterController* player = GridCharacterController::Instance();
    const bool isStoodOn = player && player->LocalCoord() == localCoord;
    // Acts only on a change. When the player goes from one window to another, either may update
    // first: once the new one is viewed, the old one no longer counts as current and leaves the
    // view alone.
    if (network && isStoodOn != CurrentlyViewed()) {
        network->LookThrough(isStoodOn ? this : nullptr);
    }
}

} // namespace game
