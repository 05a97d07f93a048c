#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/EventList.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneObject.h"

namespace engine {
class Template;
}

namespace game {

/// What happens when the interactable on the same object is used.
class InteractableEvents : public engine::Component {
public:
    static void Describe(engine::Schema<InteractableEvents>& schema);

    engine::EventList<> onInteract;

    template <class Owner, class Method>
    void SubscribeEvent(Owner* owner, Method method) {
        onInteract.Add(owner, method);
    }
    template <class Method>
    void UnsubscribeEvent(const engine::Tracked* owner, Method method) {
        onInteract.Remove(owner, method);
    }
};

/// Something that a character can use. It may have a visual parent: a separate object that moves along with it.
class Interactable : public engine::Component {
public:
    static void Describe(engine::Schema<Interactable>& schema);

    engine::LayerMask LayersInteractedWith() const { return layersInteractedWith; }
    void SetLayersInteractedWith(engine::LayerMask layers) { layersInteractedWith = layers; }
    bool Admits(const engine::SceneObject& user) const { return layersInteractedWith.Contains(user.Layer()); }
    const std::string& PromptMessage() const { return promptMessage; }
    void SetPromptMessage(std::string message) { promptMessage = std::move(message); }
    /// Whether the interaction is enabled.
    bool InteractProperty() const { return interact; }
    void SetInteractProperty(bool on) { interact = on; }
    /// Whether it runs by itself when the player stands next to it.
    bool AutoInteract() const { return autoInteract; }
    void SetAutoInteract(bool on) { autoInteract = on; }
    bool UseEvents() const { return useEvents; }
    void SetUseEvents(bool on) { useEvents = on; }
    bool UseParticleEffect() const { return useParticleEffect; }
    void SetUseParticleEffect(bool on) { useParticleEffect = on; }
    bool InteractWithParent() const { return interactWithParent; }
    engine::SceneObject* ParentTransform() const { return parentTransform.Get(); }
    /// `ParentTransform`, if it is in use.
    engine::SceneObject* VisualParent() const { return interactWithParent ? parentTransform.Get() : nullptr; }
    /// Starts a linear glide of the object, in lockstep with its visual parent if it has one.
    void GlideWithParent(glm::vec3 target, glm::vec3 parentTarget, float seconds,
                         std::function<void()> onComplete = nullptr) const;

    virtual void UpdatePromptMessage() {}

    /// Logs the message and posts it as a toast. A refusal that names its reason is a warning.
    static void ShowMessage(const std::string& message, bool isWarning = false);

    /// Has `method` of `owner` called at every interaction, turning the events on if they are off.
    template <class Owner, class Method>
    void SubscribeEvent(Owner* owner, Method method) {
        if (InteractableEvents* events = TurnOnEvents()) {
            events->SubscribeEvent(owner, method);
        }
    }
    template <class Method>
    void UnsubscribeEvent(const engine::Tracked* owner, Method method) {
        if (auto* events = Object().Get<InteractableEvents>()) {
            events->UnsubscribeEvent(owner, method);
        }
    }

protected:
    Interactable() = default;

    /// Plays the particle effect and raises the events.
    virtual void Interact(engine::SceneObject& interactor);

    static void ConsumeAdditionalActionPoints(int actionCost);

    /// From this object to its visual parent, as they stood when it was first needed.
    glm::vec3 ParentOffset();
    void InitializeParentOffset();
    /// Where the visual parent belongs: straight above or below that point.
    glm::vec3 CalculateParentWorldPosition(glm::vec3 childWorldPosition);
    void SyncParentPosition(glm::vec3 childWorldPosition);
    void SetParentVisibility(bool visible) const;

private:
    InteractableEvents* TurnOnEvents();
    void PlayParticleEffect() const;

    engine::LayerMask layersInteractedWith;
    bool interact = false;
    bool autoInteract = false;
    std::string promptMessage;
    bool useEvents = false;
    bool useParticleEffect = false;
    std::shared_ptr<engine::Template> interactionParticals;
    bool interactWithParent = false;
    engine::Ref<engine::SceneObject> parentTransform;
    glm::vec3 parentOffset{};
    bool parentOffsetInitialized = false;
};

/// An interactable that is nothing but its particle effect and its events.
class EventOnlyInteractables : public Interactable {};

/// Enables or disables every renderer on the object and below it.
void SetRenderersEnabled(engine::SceneObject& root, bool enabled);

} // namespace game
