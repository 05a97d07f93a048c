#pragma once

#include <string_view>

#include "game/entities/MoveableGridEntityBase.h"

namespace game {

/// A character that reacts once to every player action, a moment later, unless it is dead or stunned.
class ReactiveGridEntity : public MoveableGridEntityBase {
public:
    /// The name of the delayed call.
    static constexpr std::string_view ReactionCall = "ReactToPlayerAction";

    static void Describe(engine::Schema<ReactiveGridEntity>& schema);

protected:
    void OnStart() override;
    virtual void ReactToPlayerAction() = 0;

private:
    void OnPlayerAction();

    float reactionDelay = 0.1f;
};

} // namespace game
