#pragma once

#include "engine/scene/EventList.h"
#include "engine/widgets/ControlWidget.h"

namespace engine {

/// Raises `onClick` when a press ends on it.
class Button : public ControlWidget {
public:
    static void Describe(Schema<Button>& schema);

    EventList<> onClick;

private:
    void Activate() override { onClick.Raise(); }
};

} // namespace engine
