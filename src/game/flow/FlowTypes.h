#pragma once

namespace game {

// Registers the game flow's component types and settings assets with the reflection layer under
// their class names (G, Loader, LoaderView, Session, Level, LightManager, Island, the stand-ins;
// EnvironmentSettings, GameConfigs) and the item types; RegisterGameTypes (game/GameTypes.h) calls it
// after the engine layers' types. Takes effect at once; calling it again changes nothing.
void RegisterFlowTypes();

}  // namespace game
