/*
 * Keeps the open or closed state of an entity and offers the changes as actions. Toggle goes
 * through the virtual Open and Close, so what a subclass adds to them happens on a toggle too.
 */
#include "game/entities/GridTogglableEntity.h"

#include "engine/scene/Schema.h"
#include "game/interaction/GridInteractable.h"

namespace game {

ENGINE_COMPONENT(GridTogglableEntity);

void GridTogglableEntity::Describe(engine::Schema<GridTogglableEntity>& schema) {
    schema.Extends<GridEntityBase>();
    schema.Setting("toggleSwitch", &GridTogglableEntity::toggleSwitch);
    schema.Setting("isClosed", &GridTogglableEntity::isClosed);
    schema.Action("Toggle", &GridTogglableEntity::Toggle);
    schema.Action("Close", &GridTogglableEntity::Close);
    schema.Action("Open", &GridTogglableEntity::Open);
}

void GridTogglableEntity::Toggle() {
    if (isClosed) {
        Open();
    } else {
        Close();
    }
}

void GridTogglableEntity::Close() {
    isClosed = true;
    // The flag is already set here, so an override sees the same state in `isClosed` as in its
    // argument.
    UpdateVisuals(true);
}

void GridTogglableEntity::Open() {
    isClosed = false;
    UpdateVisuals(false);
}

} // namespace game
