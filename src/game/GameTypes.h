#pragma once

namespace game {

// Registers every component type, settings asset and resource type the game's templates may name:
// the engine layers' first (physics, environment, animation, audio, cameras, UI, input, rendering),
// then the presentation services', the windows' and the game's own. The one place where start-up registers
// types, headless and windowed alike: call it before any template is read. Takes effect at once; calling it
// again changes nothing.
void RegisterGameTypes();

}  // namespace game
