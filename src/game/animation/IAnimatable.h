#pragma once

namespace game {

/// Something that wants to know when an animation begins and ends.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;

    virtual void OnAnimationStart() = 0;
    virtual void OnAnimationComplete() = 0;
};

} // namespace game
