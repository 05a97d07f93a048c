#pragma once

#include <vector>

#include "game/ui/UIPanel.h"

namespace game {

/// Shows its root, such as a hint on the keys, for as long as the interface is in one of the given states.
class StatePanel : public UIPanel {
public:
    static void Describe(engine::Schema<StatePanel>& schema);

    bool ShouldShowForState(UIStateType state) const override;

private:
    void SubscribeToEvents() override {}

    std::vector<UIStateType> shownIn;
};

} // namespace game
