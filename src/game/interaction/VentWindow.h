#pragma once

#include "engine/core/Cell.h"
#include "engine/scene/Component.h"

namespace game {

/// A cell of the vent network through which the level below shows while the player stands on it.
class VentWindow : public engine::Component {
public:
    engine::Cell LocalCoord() const { return localCoord; }
    bool CurrentlyViewed() const;

private:
    void OnStart() override;
    void OnDestroy() override;
    void UpdateView() const;

    engine::Cell localCoord;
};

} // namespace game
