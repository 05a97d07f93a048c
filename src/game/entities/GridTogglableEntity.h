#pragma once

#include "game/entities/GridEntityBase.h"

namespace game {

class GridInteractable;

/// An entity that is open or closed, and knows the switch with which crew can put it back.
class GridTogglableEntity : public GridEntityBase {
public:
    static void Describe(engine::Schema<GridTogglableEntity>& schema);

    GridInteractable* Switch() const { return toggleSwitch.Get(); }
    bool IsClosed() const { return isClosed; }

    virtual void Toggle();
    virtual void Close();
    virtual void Open();

protected:
    virtual void UpdateVisuals(bool /*state*/) {}

    bool isClosed = false;

private:
    engine::Ref<GridInteractable> toggleSwitch;
};

} // namespace game
