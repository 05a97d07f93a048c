#pragma once

#include "game/entities/GridTogglableEntity.h"

namespace game {

/// A sliding door. While closed it blocks its cell for movement and for sight.
class GridDoor : public GridTogglableEntity {
public:
    static void Describe(engine::Schema<GridDoor>& schema);

    bool IsAnimating() const { return isAnimating; }

    /// Frees the cell at once; ignored while the door is sliding.
    void Open() override;
    /// Blocks the cell at once, unless the player closes it: that takes an animation, and then the slide.
    void Close() override;

private:
    bool ClaimsCell() const override { return false; } // The cell itself knows whether its door is closed.
    void OnStart() override;
    void OnDestroy() override;
    void Slide(bool opening);
    engine::Routine AnimateDoor(glm::vec3 target, bool opening);
    void UpdateNodeState(bool closed) const;

    glm::vec3 openPosition{};
    glm::vec3 closedPosition{};
    float animationSpeed = 4.0f;
    bool isAnimating = false;
    engine::RoutineId animationRoutine{};
};

} // namespace game
