#pragma once

#include <string>

namespace ui {

// "Level {0}" with the player's current level number from the progress record, as the start window
// and the play window's top bar show it.
std::string LevelCaption();

}  // namespace ui
