#pragma once

#include "game/interaction/GridInteractable.h"

namespace game {

/// Shows its message, if need be only once access has been granted.
class TerminalInteractable : public GridInteractable {
public:
    static void Describe(engine::Schema<TerminalInteractable>& schema);

    void GrantAccess();
    std::string GetInteractionText() const override;

private:
    void Interact(engine::SceneObject& interactor) override;
    bool IsLocked() const { return requiresKeycard && !hasAccess; }

    std::string terminalName = "Terminal";
    std::string terminalMessage = "System Online";
    bool requiresKeycard = false;
    bool hasAccess = false;
};

} // namespace game
