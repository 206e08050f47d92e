/*
 * Builds a windowless world and the game's start on top of it from one settings struct, then
 * advances that world by one constant time step per call and reports whether start-up has failed.
 */
#include "app/autoplay/HeadlessGame.h"

#include "engine/core/FrameDriver.h"
#include "game/flow/Startup.h"

namespace app {
namespace {

// Returns a value only so that it can run in the initialiser list: `_registered` is declared
// before `_world`, so it is initialised first.
bool Prepare() {
    PrepareGameTypes();
    return true;
}

AppOptions Options(const HeadlessGameSettings& settings) {
    AppOptions options;
    options.headless = true;
    options.resourceRoots = settings.resourceRoots;
    return options;
}

GameOptions Game(const HeadlessGameSettings& settings) {
    GameOptions game;
    game.analyticsDelay = settings.analyticsDelay;
    return game;
}

}  // namespace

HeadlessGame::HeadlessGame(const HeadlessGameSettings& settings)
    : _registered(Prepare()),
      _world(engine::WorldOptions{.seed = settings.seed, .headless = true}),
      _start(_world, Options(settings), Game(settings), settings.dataDir) {
    // Before the first frame, which lays out the loader's canvas.
    _world.GetScreen().SetSize(settings.screenWidth, settings.screenHeight);
}

bool HeadlessGame::Step() {
    _world.Step(engine::FixedStepDriver::STEP_SECONDS);
    return !game::Startup::Failed();
}

}  // namespace app
