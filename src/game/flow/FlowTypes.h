#pragma once

namespace game {

// Registers the game flow's component types and settings assets with the reflection layer under
// their class names (G, Loader, LoaderView, Session, Level, LightManager, Island, the stand-ins;
// EnvironmentSettings, GameConfigs), the item types, the player, shark and loot types, and the
// engine's physics, animation, UI, input, camera, environment and render components. Takes effect at
// once; calling it
// again changes nothing. Call before the first template loads.
void RegisterFlowTypes();

}  // namespace game
