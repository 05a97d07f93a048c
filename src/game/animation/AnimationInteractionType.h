/*
 * Lists the interactions that controllers can request, with their names as text.
 */
#pragma once

#include <array>

namespace game {

/// The visible motions that the rules can ask of a character.
enum class AnimationInteractionType {
    // Stands for no interaction in progress.
    None,
    Push,
    GrabObject,
    ReleaseObject,
    Pickup,
    Drop,
    Jump,
    OpenDoor,
    CloseDoor,
    PressButton,
    UnpressButton,
    GrabEnemy,
    Kill,
    Walk,
    Idle,
    Die,
    Stun,
    Unstun,
    Attack,
    BeingGrabbed,
    BeingReleased,
};

// Names follow the order of the enumerators. `AnimationController` also uses them as trigger
// names, except for `ReleaseObject`, so renaming one changes the trigger it sets.
constexpr auto EnumNames(AnimationInteractionType /*value*/) {
    return std::array{"None",   "Push",         "GrabObject",   "ReleaseObject", "Pickup",        "Drop",
                      "Jump",   "OpenDoor",     "CloseDoor",    "PressButton",   "UnpressButton", "GrabEnemy",
                      "Kill",   "Walk",         "Idle",         "Die",           "Stun",          "Unstun",
                      "Attack", "BeingGrabbed", "BeingReleased"};
}

} // namespace game
