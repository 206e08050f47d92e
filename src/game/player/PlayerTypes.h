#pragma once

namespace game {

// Registers the player and raft components with the template layer under their class names.
// Calling it again changes nothing.
void RegisterPlayerTypes();

}  // namespace game
