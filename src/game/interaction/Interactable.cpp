/*
 * Base behaviour of usable things: an interaction plays an optional particle effect and then
 * raises optional events, and messages go to the log and the interface. The rest keeps a visual
 * parent in step with its object. The height between the two is measured once, on first need or on
 * request, and each later parent position is worked out from it. That measurement therefore has to
 * happen before either of them is moved.
 */
#include "game/interaction/Interactable.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/ParticleEffect.h"
#include "engine/scene/Schema.h"
#include "engine/scene/Template.h"
#include "game/entities/GridMovementSystem.h"
#include "game/entities/Instigator.h"
#include "game/turns/ReactiveTurnManager.h"
#include "game/ui/UIEventBus.h"

namespace game {
namespace {

constexpr float MessageSeconds = 2.0f;

} // namespace

ENGINE_COMPONENT(InteractableEvents);
ENGINE_COMPONENT(EventOnlyInteractables);

void InteractableEvents::Describe(engine::Schema<InteractableEvents>& schema) {
    schema.Setting("onInteract", &InteractableEvents::onInteract);
}

void Interactable::Describe(engine::Schema<Interactable>& schema) {
    schema.Setting("layersInteractedWith", &Interactable::layersInteractedWith);
    schema.Setting("interact", &Interactable::interact);
    schema.Setting("autoInteract", &Interactable::autoInteract);
    schema.Setting("promptMessage", &Interactable::promptMessage);
    schema.Setting("useEvents", &Interactable::useEvents);
    schema.Setting("useParticleEffect", &Interactable::useParticleEffect);
    schema.Setting("interactionParticals", &Interactable::interactionParticals);
    schema.Setting("interactWithParent", &Interactable::interactWithParent);
    schema.Setting("parentTransform", &Interactable::parentTransform);
}

void Interactable::Interact(engine::SceneObject& interactor) {
    if (useParticleEffect && interactionParticals) {
        PlayParticleEffect();
    }
    const auto* events = Object().Get<InteractableEvents>();
    if (useEvents && events) {
        // A named local lives until Raise has returned; an unnamed temporary would be gone before
        // the handlers ran. Nothing after Raise uses this object's members, since a handler may
        // remove it.
        const Instigator instigator{&interactor};
        events->onInteract.Raise();
    }
}

// Needs interactionParticals to be set, which Interact checks first.
void Interactable::PlayParticleEffect() const {
    engine::SceneObject& instance = interactionParticals->InstantiateAt(Object().Position());
    auto* effect = instance.GetInChildren<engine::ParticleEffect>();
    if (!effect) {
        // Without an effect there is no duration to wait for, so the instance is removed
        // immediately instead of staying in the scene.
        instance.Destroy();
        return;
    }
    effect->Play();
    // The call belongs to the effect, because an interaction may well be the end of its interactable.
    engine::Scheduler::Get().CallLater(*effect, "Remove", effect->duration, [&instance] { instance.Destroy(); });
}

InteractableEvents* Interactable::TurnOnEvents() {
    // The exchange switches the events on and tells whether they were on before. If they were, the
    // component is only looked up and the result may be null, which SubscribeEvent checks; if not,
    // it is added when absent.
    if (std::exchange(useEvents, true)) {
        return Object().Get<InteractableEvents>();
    }
    return &Object().GetOrAdd<InteractableEvents>();
}

void Interactable::ShowMessage(const std::string& message, bool isWarning) {
    if (isWarning) {
        // The message is passed as an argument, not as the format string, so braces in it are
        // printed as they are. Logging works without an event bus; only the toast is skipped.
        engine::Log::Warning("{}", message);
    } else {
        engine::Log::Info("{}", message);
    }
    if (const UIEventBus* bus = UIEventBus::Instance()) {
        bus->TriggerFeedbackRequested(
            {message, MessageSeconds, isWarning ? FeedbackMessageType::Warning : FeedbackMessageType::Info});
    }
}

void Interactable::ConsumeAdditionalActionPoints(int actionCost) {
    ReactiveTurnSystem::RegisterPlayerActions(actionCost);
}

glm::vec3 Interactable::ParentOffset() {
    // Without a visual parent the flag stays false and the offset zero, so a parent that is set
    // later is still measured.
    if (!parentOffsetInitialized) {
        InitializeParentOffset();
    }
    return parentOffset;
}

// Measures again on every call, even when an offset is already known.
void Interactable::InitializeParentOffset() {
    if (const engine::SceneObject* parent = VisualParent()) {
        parentOffset = parent->Position() - Object().Position();
        parentOffsetInitialized = true;
    }
}

glm::vec3 Interactable::CalculateParentWorldPosition(glm::vec3 childWorldPosition) {
    // Only the height of the offset counts. With an offset of (0.2, 1.5, 0), an object bound for
    // (5, 0, 3) puts its parent at (5, 1.5, 3), so a sideways shift is dropped.
    return VisualParent() ? childWorldPosition + engine::WorldUp * ParentOffset().y : childWorldPosition;
}

// Call this before moving the object: if the offset is not yet known, it is measured here from the
// current positions, and a move made earlier would be counted into it.
void Interactable::SyncParentPosition(glm::vec3 childWorldPosition) {
    if (engine::SceneObject* parent = VisualParent()) {
        parent->SetPosition(CalculateParentWorldPosition(childWorldPosition));
    }
}

// Switches renderers only; the parent object itself stays active.
void Interactable::SetParentVisibility(bool visible) const {
    if (engine::SceneObject* parent = VisualParent()) {
        SetRenderersEnabled(*parent, visible);
    }
}

// Both objects share one movement and one configuration, so onComplete is handed over once.
// Without a visual parent, parentTarget is ignored.
void Interactable::GlideWithParent(glm::vec3 target, glm::vec3 parentTarget, float seconds,
                                   std::function<void()> onComplete) const {
    auto* movement = GridMovement::GridMovementSystem::Instance();
    GridMovement::MovementConfig config{.duration = seconds, .onComplete = std::move(onComplete)};
    if (engine::SceneObject* parent = VisualParent()) {
        // The parent goes first, since the object may hang below it.
        movement->StartPairedMovement(parent, parent->Position(), parentTarget, &Object(), Object().Position(), target,
                                      std::move(config));
    } else {
        movement->StartMovement(&Object(), Object().Position(), target, std::move(config));
    }
}

void SetRenderersEnabled(engine::SceneObject& root, bool enabled) {
    for (engine::Renderer* renderer : root.GetAllInChildren<engine::Renderer>()) {
        renderer->SetEnabled(enabled);
    }
}

} // namespace game
