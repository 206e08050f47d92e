#pragma once

#include <string>
#include <vector>

#include "AppOptions.h"
#include "GameOptions.h"
#include "engine/platform/FrameFlushedPreferences.h"
#include "engine/reflect/Resources.h"
#include "game/flow/GameResources.h"
#include "game/flow/LevelSettings.h"

namespace engine {
class World;
}

namespace app {

// Registers what start-up needs before the first World exists: the log reset that each world's
// creation runs, and every type the game's templates may name (game::RegisterGameTypes, then the
// windows' ui::RegisterWindowTypes). Calling it again changes nothing.
void PrepareGameTypes();

// The level catalogue "Data/LevelSettings" of these resource folders, as start-up reads it (the
// inactive packs and levels dropped). Raises game::StartupError naming the resource and the problem
// when it is missing or malformed.
game::LevelSettings ReadLevelCatalogue(const std::vector<std::string>& resourceRoots);

// The game's start-up as both runs make it, headless and windowed alike: the preferences in
// dataDir (on disk by the end of each frame), the resources of options.resourceRoots, the offline
// SDKs, then the game's scenes with the loader scene loading; the frames that follow run the game.
// Lives within the world's lifetime (declare it after the world). A failure of start-up itself shows
// in game::Startup after a frame.
class GameStart {
public:
    GameStart(engine::World& world, const AppOptions& options, const GameOptions& game,
              const std::string& dataDir);
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;

private:
    engine::FrameFlushedPreferences _preferences;
    engine::Resources _resources;
    game::GameResources::Scope _gameResources;
};

}  // namespace app
