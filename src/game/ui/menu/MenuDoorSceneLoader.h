#pragma once

#include <string>
#include <vector>

#include "engine/core/Cell.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class FadingGroup;
} // namespace engine

namespace game {

class GridCharacterController;

/// A door to another scene. It opens while the player stands before it, and loads that scene from its threshold.
class MenuDoorSceneLoader : public engine::Component {
public:
    static void Describe(engine::Schema<MenuDoorSceneLoader>& schema);

    /// The player has crossed the threshold, and the other scene is on its way.
    bool IsLeaving() const { return started; }

private:
    void OnCreate() override;
    void OnFrame() override;

    bool InRect(engine::Cell cell) const;
    void SetDoorOpen(bool open) const;
    engine::Routine FadeAndLoad();
    /// The other scene failed to load: the player gets this one back as it was.
    void Reopen();
    void Uncover() const;

    engine::Ref<GridCharacterController> player;
    engine::Ref<engine::Animator> doorAnimator;
    std::string doorBoolParam = "IsOpen";
    /// Two opposite corners, in either order.
    engine::Cell approachMin;
    engine::Cell approachMax;
    /// Only those within the approach count.
    std::vector<engine::Cell> thresholdTiles;
    std::string sceneName = "AlphaLevel";
    engine::Ref<engine::FadingGroup> fadeCanvas;
    float fadeTime = 0.35f;

    bool inApproach = false;
    bool started = false;
    /// The other scene failed to load. The player tries again by stepping off the threshold and back on.
    bool isBarred = false;
};

} // namespace game
