#pragma once

namespace game {

// Registers the shark components with the template layer under their class names. Calling it
// again changes nothing.
void RegisterSharkTypes();

}  // namespace game
