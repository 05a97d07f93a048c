#pragma once

#include <string>

#include "engine/core/Cell.h"
#include "engine/scene/Component.h"

namespace game {

/// An exit tile: loads a scene when the player stands on it after an action.
class SceneSwap : public engine::Component {
public:
    static void Describe(engine::Schema<SceneSwap>& schema);

private:
    void OnStart() override;
    void CheckForPlayer() const;

    std::string sceneName = "MainMenu";
    engine::Cell localCoord;
};

} // namespace game
