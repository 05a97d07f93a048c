#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace game {

/// Tells on the label of its object what moves the player under the kind of input that is on: keys or swipes. It
/// follows each change of the kind.
class InputModeText : public engine::Component {
public:
    static void Describe(engine::Schema<InputModeText>& schema);

private:
    void OnStart() override;
    void Show() const;

    std::string keys;
    std::string swipes;
};

} // namespace game
