#pragma once

#include <span>
#include <string>

#include "engine/core/Cell.h"

namespace game {

/// Offers cells for the player to choose from, and knows what to do with the chosen one.
class ITargetSelectionProvider {
public:
    virtual ~ITargetSelectionProvider() = default;

    virtual std::string ModeName() const = 0;
    virtual bool IsActive() const = 0;
    virtual std::span<const engine::Cell> GetValidPositions() const = 0;
    virtual int CurrentIndex() const = 0;
    virtual void SetCurrentIndex(int index) = 0;
    /// Acts on the selected cell. False leaves the selection running.
    virtual bool Execute() = 0;
    virtual void Cancel() = 0;
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// A word for the selected cell.
    virtual std::string GetSelectionDisplayText() const = 0;
    virtual int Priority() const = 0;
};

} // namespace game
