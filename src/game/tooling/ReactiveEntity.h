#pragma once

#include "engine/scene/Component.h"

namespace game::ReactiveTurnSystem {

/// Anything that reacts once to every player action, a moment later. It knows nothing of stun or death.
class ReactiveEntity : public engine::Component {
public:
    static void Describe(engine::Schema<ReactiveEntity>& schema);

protected:
    void OnStart() override;
    virtual void ReactToPlayerAction() = 0;

private:
    void OnPlayerAction();

    float reactionDelay = 0.1f;
};

} // namespace game::ReactiveTurnSystem
