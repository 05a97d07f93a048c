#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Shows an object, such as the lines of a room's card below its title, each time its own object is shown, and hides
/// it again once that many turns have passed, so that the card leaves more of the play in view.
class HideAfterTurns : public engine::Component {
public:
    static void Describe(engine::Schema<HideAfterTurns>& schema);

private:
    void OnEnable() override;
    void OnStart() override;
    void CountTurn();

    engine::Ref<engine::SceneObject> target;
    int turns = 6;
    /// The turn manager's count when its object was last shown.
    int shownAt = 0;
};

} // namespace game
