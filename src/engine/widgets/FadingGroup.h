#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

/// Fades all that lies in its rectangle, and can let the pointer pass through it.
class FadingGroup : public Widget {
public:
    static void Describe(Schema<FadingGroup>& schema);

    float Alpha() const { return alpha; }
    void SetAlpha(float value);
    void SetBlocksInput(bool on);

private:
    void Affect(Placement& placement) const override;

    float alpha = 1.0f;
    bool blocksInput = true;
};

} // namespace engine
