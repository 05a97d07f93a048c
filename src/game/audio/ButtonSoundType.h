#pragma once

#include <array>

namespace game {

/// Which sound a switch makes.
enum class ButtonSoundType { ElectricSwitch, DoorSwitch, ValveSwitch };

constexpr auto EnumNames(ButtonSoundType /*value*/) {
    return std::array{"ElectricSwitch", "DoorSwitch", "ValveSwitch"};
}

} // namespace game
