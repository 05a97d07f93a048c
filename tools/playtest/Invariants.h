#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Cell.h"
#include "engine/core/Ref.h"

namespace engine {
class Component;
}
namespace game {
class MoveableGridEntityBase;
}

namespace playtest {

class Session;

/// Checks a world that has settled for states that no play should lead to, and throws a `Failure` at one.
class Invariants {
public:
    /// May run frames, to give a player who can do nothing the time for a menu to appear.
    void Check(Session& session);

private:
    void CheckCompany();

    // As they were at the last check. One may stand in what the player holds if it was there before it was taken.
    std::vector<std::pair<engine::Ref<game::MoveableGridEntityBase>, engine::Cell>> standing;
    engine::Ref<const engine::Component> held;
    std::optional<engine::Cell> heldCell;
};

} // namespace playtest
