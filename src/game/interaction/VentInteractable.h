#pragma once

#include "game/interaction/GridInteractable.h"

namespace game {

/// Moves the player by the vent network's offset: into the network from an entrance, and back from an exit.
class VentInteractable : public GridInteractable {
public:
    static void Describe(engine::Schema<VentInteractable>& schema);

private:
    void Interact(engine::SceneObject& interactor) override;
    void InitializeGridPosition() override;
};

} // namespace game
