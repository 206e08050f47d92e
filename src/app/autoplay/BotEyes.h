#pragma once

#include "app/autoplay/BotView.h"

namespace engine {
class World;
}

namespace app {

// What a player would see of the game in the world now: the floating loot and the sharks of the
// current level (a shark counts as surfaced while it can be hit), the hook while it is out, the aim
// marker while it shows, the raft's standing segments, the joystick while the play window is up, and
// the play button of the start, win or lose window once it has finished appearing. Only reads.
BotView LookAtTheGame(engine::World& world);

}  // namespace app
