/*
 * Assembles start-up from types, resources, SDKs and scenes. PrepareGameTypes has to run before
 * the first World is created, while the GameStart constructor works on an existing world and
 * leaves the loading itself to later frames.
 */
#include "GameStart.h"

#include <memory>

#include "engine/core/World.h"
#include "engine/reflect/LayeredFileSource.h"
#include "engine/sdk/OfflineAnalyticsSdk.h"
#include "engine/sdk/Sdks.h"
#include "game/GameTypes.h"
#include "game/flow/GameScenes.h"
#include "game/flow/GameSettings.h"
#include "game/flow/MetaLogReset.h"
#include "ui/framework/WindowTypes.h"

namespace app {

void PrepareGameTypes() {
    game::RegisterMetaLogReset();
    game::RegisterGameTypes();
    ui::RegisterWindowTypes();
}

game::LevelSettings ReadLevelCatalogue(const std::vector<std::string>& resourceRoots) {
    engine::Resources resources(engine::LayeredFolders({resourceRoots.begin(), resourceRoots.end()}));
    // Declared after the resources it is built on, so it ends before them; LoadLevels takes no
    // argument and relies on this scope.
    game::GameResources::Scope scope(resources);
    return game::GameSettings::LoadLevels();
}

GameStart::GameStart(engine::World& world, const AppOptions& options, const GameOptions& game,
                     const std::string& dataDir)
    : _preferences(world, dataDir),
      _resources(engine::LayeredFolders({options.resourceRoots.begin(), options.resourceRoots.end()})),
      _gameResources(_resources) {
    engine::Sdks::Install(std::make_unique<engine::OfflineAnalyticsSdk>(game.analyticsDelay));
    game::RegisterGameScenes(world.Scenes());
    // The loader scene must already be registered, so this comes last.
    world.Scenes().LoadAsync(game::LOADER_SCENE);
}

}  // namespace app
