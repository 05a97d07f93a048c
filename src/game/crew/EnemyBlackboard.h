#pragma once

#include <vector>

#include "engine/core/Cell.h"
#include "engine/scene/Singleton.h"

namespace game {

using engine::Cell;
class ButtonInteractable;
class GrabbableInteractable;
class GridTogglableEntity;

/// What the crew share: the patterns of their bodies and kill switches, the places they go, and how the level began.
class EnemyBlackboard : public engine::Component, public engine::Singleton<EnemyBlackboard> {
public:
    using Togglables = std::vector<engine::Ref<GridTogglableEntity>>;
    /// The corner of the grid stands for no cell at all.
    static constexpr Cell Nowhere{0, 0};

    static void Describe(engine::Schema<EnemyBlackboard>& schema);
    static void ReportMissing();

    GrabbableInteractable* GrabbableInteraction() const { return grabbableInteraction.Get(); }
    ButtonInteractable* KillableInteraction() const { return killableInteraction.Get(); }
    /// The switchable objects that were closed, or lit, at the start.
    const Togglables& KnownEnabledItems() const { return knownEnabledItems; }

    /// Reserves a random free destination by closing it. Without one it warns and leaves `destination` as it is.
    bool TryGetDestination(Cell& destination, Cell exceptFor) const;
    void ReleaseDestination(Cell coord) const;
    /// As the crow flies; the first of equals.
    Cell GetClosestSafeSpace(Cell from) const;

private:
    void OnCreate() override;
    void OnStart() override;

    engine::Ref<GrabbableInteractable> grabbableInteraction;
    engine::Ref<ButtonInteractable> killableInteraction;
    Togglables allDestinations;
    Togglables allSafeSpaces;
    Togglables knownEnabledItems;
};

} // namespace game
