#pragma once

namespace game {

// Registers the game flow's component types and settings assets with the reflection layer under
// their class names (G, Loader, LoaderView, Session, Level, LightManager, Island; EnvironmentSettings,
// GameConfigs), the item types and the player, shark and loot types; RegisterGameTypes
// (game/GameTypes.h) calls it after the engine's, the services' and the windows' types. Takes effect
// at once; calling it again changes nothing.
void RegisterFlowTypes();

}  // namespace game
