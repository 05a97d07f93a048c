#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace game {

/// Shows the tutorial text of the room that the player is in. It expects one entry for each room, from id 0 up.
class TutorialTextBehaviour : public engine::Component {
public:
    static void Describe(engine::Schema<TutorialTextBehaviour>& schema);

private:
    struct RoomTutorialText {
        static void Describe(engine::Schema<RoomTutorialText>& schema);

        int roomId = 0;
        engine::Ref<engine::SceneObject> parrentObject;
    };

    void OnCreate() override;
    void OnStart() override;
    void ShowTextOf(int roomId);

    std::vector<RoomTutorialText> roomsTutorialText;
};

} // namespace game
