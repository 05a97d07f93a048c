#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {
class Template;
}

namespace game {

class GridCharacterController;
class GridInteractable;

/// The marker that bobs over what the player is about to use, and stands still over a cell that is being chosen.
class InteractionIndicator : public engine::Component {
public:
    static void Describe(engine::Schema<InteractionIndicator>& schema);

    /// None hides the marker.
    void UpdateIndicator(const GridInteractable* target);
    void Hide();
    /// Enters the drop mode and stands the marker over that point. None hides it.
    void UpdateIndicatorPosition(std::optional<glm::vec3> position);
    /// In drop mode the marker does not look for a target of its own.
    void EnterDropMode() { isInDropMode = true; }
    void ExitDropMode();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;
    void OnDestroy() override;

    void CheckForNearbyInteractables();
    const GridInteractable* FindNearbyInteractable() const;
    void ShowAbove(glm::vec3 position, std::string nameIfNew);

    std::shared_ptr<engine::Template> indicatorTemplate;
    glm::vec3 indicatorOffset{0.0f, 2.0f, 0.0f};
    /// In radians a second.
    float bobSpeed = 2.0f;
    float bobHeight = 0.3f;
    bool rotateIndicator = true;
    /// In degrees a second.
    float rotateSpeed = 90.0f;
    engine::Ref<GridCharacterController> playerController;

    engine::Ref<const GridInteractable> currentTarget;
    engine::Ref<engine::SceneObject> activeIndicator;
    float bobTimer = 0.0f;
    bool isInDropMode = false;
};

} // namespace game
