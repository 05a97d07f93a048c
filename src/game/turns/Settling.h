#pragma once

namespace game {

/// Whether the world has finished answering the player's last action:
/// no glide, door slide, interaction animation, crew reaction, timeline or scene change is under way or to come.
bool IsWorldSettled();

} // namespace game
