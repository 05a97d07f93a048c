/*
 * Shows its message when used, or a refusal while it is locked. It is locked when requiresKeycard
 * is set and hasAccess is not; GrantAccess sets hasAccess, and nothing here clears it.
 */
#include "game/interaction/TerminalInteractable.h"

#include "engine/scene/Schema.h"

namespace game {

ENGINE_COMPONENT(TerminalInteractable);

void TerminalInteractable::Describe(engine::Schema<TerminalInteractable>& schema) {
    schema.Extends<GridInteractable>();
    schema.Setting("terminalName", &TerminalInteractable::terminalName);
    schema.Setting("terminalMessage", &TerminalInteractable::terminalMessage);
    schema.Setting("requiresKeycard", &TerminalInteractable::requiresKeycard);
    schema.Action("GrantAccess", &TerminalInteractable::GrantAccess);
}

void TerminalInteractable::GrantAccess() {
    hasAccess = true;
    ShowMessage(terminalName + ": Access Granted");
}

std::string TerminalInteractable::GetInteractionText() const {
    // Built anew on each call, so the locked suffix goes once access is granted.
    return "Access " + terminalName + (IsLocked() ? " (Locked)" : "");
}

void TerminalInteractable::Interact(engine::SceneObject& interactor) {
    if (IsLocked()) {
        ShowMessage(terminalName + ": Access Denied - Keycard Required", true);
        // A refused use stops short of the base's Interact.
        return;
    }
    ShowMessage(terminalName + ": " + terminalMessage);
    GridInteractable::Interact(interactor);
}

} // namespace game
