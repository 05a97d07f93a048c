#pragma once

#include <optional>

#include "game/interaction/GridInteractable.h"

namespace game {

/// Moves the player by the vent network's offset: into the network from an entrance, and back from an exit.
class VentInteractable : public GridInteractable {
public:
    static void Describe(engine::Schema<VentInteractable>& schema);

    /// A vent that leads nowhere is not walked into, so that it costs nothing.
    bool HandlePlayerMoveInto(engine::SceneObject& playerObject, Cell moveDirection) override;

private:
    void Interact(engine::SceneObject& interactor) override;
    void InitializeGridPosition() override;
    /// Where it takes the player; none when it cannot: with an error when that is not floor, and with a warning to
    /// the player when somebody or something stands there.
    std::optional<Cell> Destination() const;
};

} // namespace game
