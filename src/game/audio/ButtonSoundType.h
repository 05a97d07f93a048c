#pragma once

#include <array>

namespace game {

/// Which sound a switch makes.
enum class ButtonSoundType { ElectricSwitch, DoorSwitch, ValveSwitch };

constexpr auto EnumNames(ButtonSoundType) {
    return std::array{"ElectricSwitch", "DoorSwitch", "ValveSwitch"};
}

} // namespace game
