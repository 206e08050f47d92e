#pragma once

namespace game {

// Registers every component type, settings asset and resource type of the game's layer and below
// that templates may name: the engine layers' first (physics, environment, animation, audio, cameras,
// UI, input, rendering), then the presentation services' and the game's own. The windows' types are
// the ui layer's (ui::RegisterWindowTypes); the app registers both before any template is read.
// Takes effect at once; calling it again changes nothing.
void RegisterGameTypes();

}  // namespace game
