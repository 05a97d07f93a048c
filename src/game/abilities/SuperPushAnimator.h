#pragma once

#include <functional>
#include <vector>

#include "engine/core/Cell.h"
#include "engine/scene/LastingSingleton.h"

namespace game {
class PushableInteractable;
}

namespace game::AbilitySystem {

/// Slides a shoved crate, and its visual parent, from cell to cell.
class SuperPushAnimator final : public engine::LastingSingleton<SuperPushAnimator> {
public:
    static constexpr std::string_view ObjectName = "[SuperPushAnimator]";

    /// The path begins with the crate's old cell. With nowhere to go, `onComplete` runs at once.
    void StartPushAnimation(PushableInteractable* pushable, std::vector<engine::Cell> pathPositions,
                            float durationPerTile, const std::function<void()>& onComplete);
};

} // namespace game::AbilitySystem
