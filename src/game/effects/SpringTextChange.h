#pragma once

#include "game/effects/SpringChange.h"
#include "game/effects/SpringProperties.h"

namespace game {

/// Springs the font size or the opacity of the label on its object, and lets go of it on completion.
class SpringTextChange : public SpringChange {
public:
    static void Describe(engine::Schema<SpringTextChange>& schema);

    SpringTextChange& SetProperty(SpringProperties::TextProperty option);

private:
    void OnFrame() override;
    void InitializeValues() override;

    SpringProperties::TextProperty propertyToChange = SpringProperties::TextProperty::FontSize;
};

} // namespace game
