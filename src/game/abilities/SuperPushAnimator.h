#pragma once

#include <functional>
#include <vector>

#include "engine/core/Cell.h"
#include "engine/scene/Singleton.h"

namespace game {
class PushableInteractable;
}

namespace game::AbilitySystem {

/// Slides a shoved crate, and its visual parent, from cell to cell.
class SuperPushAnimator final : public engine::Component, public engine::Singleton<SuperPushAnimator> {
public:
    /// Creates the animator on first use; it survives scene loads.
    static SuperPushAnimator* Instance();

    /// The path begins with the crate's old cell. With nowhere to go, `onComplete` runs at once.
    void StartPushAnimation(PushableInteractable* pushable, std::vector<engine::Cell> pathPositions,
                            float durationPerTile, std::function<void()> onComplete);

private:
    void OnCreate() override;
};

} // namespace game::AbilitySystem
