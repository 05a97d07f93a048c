/*
 * Shows one floating marker above the interactable the player can use, or above a drop target. The
 * marker is created from the template when first needed, then hidden and reused. Each action of
 * the player leads to a new search, whose result goes through UpdateIndicator, while OnAfterFrame
 * keeps the marker bobbing above a moving target. Drop mode suspends the search until
 * ExitDropMode.
 */
#include "game/interaction/InteractionIndicator.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Clock.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "game/interaction/GrabbableInteractable.h"
#include "game/player/GridCharacterController.h"

namespace game {
namespace {

// Builds an open tube of radius 0.5 and height 1 around the vertical axis: 26 points and 24
// triangles, without end caps.
std::shared_ptr<engine::Mesh> MakeTube() {
    constexpr unsigned Segments = 12;
    // The extra point repeats the first one at 360 degrees, so index + 1 never has to wrap round.
    constexpr unsigned Ring = Segments + 1;
    std::vector<glm::vec3> points;
    for (const float height : {-0.5f, 0.5f}) {
        for (unsigned index = 0; index < Ring; ++index) {
            const float angle = glm::radians(360.0f / Segments * static_cast<float>(index));
            points.emplace_back(0.5f * std::cos(angle), height, 0.5f * std::sin(angle));
        }
    }
    std::vector<engine::Triangle> triangles;
    for (unsigned index = 0; index < Segments; ++index) {
        // The point at index + Ring lies straight above the one at index. For the last segment,
        // index 11, the two triangles are (11, 24, 12) and (12, 24, 25).
        triangles.emplace_back(index, index + Ring, index + 1);
        triangles.emplace_back(index + 1, index + Ring, index + Ring + 1);
    }
    return engine::Mesh::FromPoints(points, std::move(triangles));
}

std::shared_ptr<engine::Template> MakeDefaultIndicator() {
    auto material = std::make_shared<engine::Material>();
    material->shader = engine::Shader::Find("Unlit").value_or(engine::Shader{});
    material->color = {1.0f, 0.92156863f, 0.015686275f, 1.0f};

    auto root = std::make_unique<engine::SceneObject>("DefaultIndicator");
    engine::SceneObject& cone = root->CreateChild("Cone");
    // The scale belongs to the child, so the root can be moved and turned without touching it; the
    // tube becomes 0.3 wide and 0.5 high.
    cone.SetLocalScale({0.3f, 0.5f, 0.3f});
    auto& renderer = cone.Add<engine::MeshRenderer>();
    renderer.SetMesh(MakeTube());
    renderer.SetMaterial(std::move(material));
    return std::make_shared<engine::Template>(std::move(root));
}

const GridInteractable* FirstUsable(Cell from, Cell direction) {
    for (const GridInteractable* neighbour : GridInteractable::AllOn(from + direction)) {
        // The direction check gets the cell the user stands on, not the neighbour's. From (2, 3)
        // with direction (1, 0), the objects on (3, 3) are asked whether they can be used from (2,
        // 3).
        if (neighbour->InteractProperty() && neighbour->DirectionCheck(from)) {
            return neighbour;
        }
    }
    return nullptr;
}

} // namespace

ENGINE_COMPONENT(InteractionIndicator);

void InteractionIndicator::Describe(engine::Schema<InteractionIndicator>& schema) {
    // Once the interactables are bound.
    schema.ExecutionOrder(55);
    schema.Setting("indicatorTemplate", &InteractionIndicator::indicatorTemplate);
    schema.Setting("indicatorOffset", &InteractionIndicator::indicatorOffset);
    schema.Setting("bobSpeed", &InteractionIndicator::bobSpeed);
    schema.Setting("bobHeight", &InteractionIndicator::bobHeight);
    schema.Setting("rotateIndicator", &InteractionIndicator::rotateIndicator);
    schema.Setting("rotateSpeed", &InteractionIndicator::rotateSpeed);
    schema.Setting("playerController", &InteractionIndicator::playerController);
}

void InteractionIndicator::OnCreate() {
    engine::FindIfUnset(playerController);
    // ShowAbove uses the template without a check and relies on this fallback.
    if (!indicatorTemplate) {
        indicatorTemplate = MakeDefaultIndicator();
    }
}

void InteractionIndicator::OnStart() {
    if (playerController) {
        playerController->OnActionTaken.Add(this, &InteractionIndicator::CheckForNearbyInteractables);
    }
    // The first search can't wait for an action, or no marker would show until the player had
    // acted.
    CheckForNearbyInteractables();
}

void InteractionIndicator::OnDestroy() {
    if (activeIndicator) {
        activeIndicator->Destroy();
    }
}

void InteractionIndicator::OnAfterFrame() {
    // A drop target has no currentTarget, so its marker stands still where ShowAbove put it.
    if (!activeIndicator || !currentTarget) {
        return;
    }
    const float seconds = engine::Clock::Get().Delta();
    // Adding up speed times elapsed time lets bobSpeed change during play without a jump in
    // height. The sine keeps the marker within bobHeight above or below its offset position.
    bobTimer += seconds * bobSpeed;
    activeIndicator->SetPosition(currentTarget->Object().Position() + indicatorOffset +
                                 engine::WorldUp * std::sin(bobTimer) * bobHeight);
    if (rotateIndicator) {
        const glm::quat turn = engine::FromEulerAngles(engine::WorldUp * rotateSpeed * seconds);
        // Normalising each time stops rounding errors from building up in the rotation over many
        // frames.
        activeIndicator->SetLocalRotation(glm::normalize(turn * activeIndicator->LocalRotation()));
    }
}

void InteractionIndicator::UpdateIndicator(const GridInteractable* target) {
    if (!target) {
        // An unchanged target with an existing marker falls through both branches, so repeated
        // searches don't restart the bobbing.
        Hide();
    } else if (currentTarget != target || !activeIndicator) {
        currentTarget = target;
        ShowAbove(target->Object().Position(), "InteractionIndicator");
    }
}

void InteractionIndicator::Hide() {
    // Has to be cleared along with hiding: otherwise UpdateIndicator would take the same target
    // for unchanged and leave the marker hidden.
    currentTarget = nullptr;
    if (activeIndicator) {
        activeIndicator->SetActive(false);
    }
}

void InteractionIndicator::UpdateIndicatorPosition(std::optional<glm::vec3> position) {
    // No position hides the marker but doesn't end drop mode.
    if (!position) {
        Hide();
        return;
    }
    EnterDropMode();
    currentTarget = nullptr;
    ShowAbove(*position, "DropTargetIndicator");
}

void InteractionIndicator::ExitDropMode() {
    // Must be cleared before the search below, which does nothing during drop mode.
    isInDropMode = false;
    Hide();
    CheckForNearbyInteractables();
}

void InteractionIndicator::ShowAbove(glm::vec3 position, std::string nameIfNew) {
    if (!activeIndicator) {
        activeIndicator = &indicatorTemplate->Instantiate();
        // The marker keeps the name of its first use: if it first appears over a drop target, it
        // is still called "DropTargetIndicator" above an interactable.
        activeIndicator->SetName(std::move(nameIfNew));
    }
    activeIndicator->SetPosition(position + indicatorOffset);
    activeIndicator->SetActive(true);
    bobTimer = 0.0f;
}

void InteractionIndicator::CheckForNearbyInteractables() {
    if (!isInDropMode) {
        UpdateIndicator(playerController ? FindNearbyInteractable() : nullptr);
    }
}

// Needs playerController, which the caller checks.
const GridInteractable* InteractionIndicator::FindNearbyInteractable() const {
    if (const IGrabbable* held = playerController->GetGrabbedObject()) {
        // While something is held, the neighbours aren't searched. A held object of another kind
        // makes the cast null, which hides the marker.
        return dynamic_cast<const GrabbableInteractable*>(held);
    }
    const Cell here = playerController->LocalCoord();
    if (const GridInteractable* faced = FirstUsable(here, GridUtils::ToInt2(playerController->CurrentDirection()))) {
        return faced;
    }
    // Reached only when the faced cell offers nothing; the order of GridDirections then decides
    // between several usable neighbours.
    for (const Cell direction : GridUtils::GridDirections) {
        if (const GridInteractable* neighbour = FirstUsable(here, direction)) {
            return neighbour;
        }
    }
    return nullptr;
}

} // namespace game
