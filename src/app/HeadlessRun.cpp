#include "HeadlessRun.h"

#include <filesystem>
#include <random>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "DemoScene.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/World.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/FrameFlushedPreferences.h"
#include "engine/reflect/LayeredFileSource.h"
#include "engine/reflect/Resources.h"
#include "game/flow/MetaLogReset.h"
#include "support/io/IoErrors.h"

namespace app {

int RunHeadless(const AppOptions& options) {
    const std::int32_t seed =
        options.seed ? *options.seed : static_cast<std::int32_t>(std::random_device{}());
    std::string dataDir;
    try {
        dataDir = engine::DataDirectory::Path();
    } catch (const support::IoError& error) {
        fmt::print(stderr, "driftwood: {}\n", error.what());
        return 1;
    }
    fmt::print("driftwood: headless, seed {}, data dir {}\n", seed, dataDir);
    fmt::print("resource roots: {}\n", fmt::join(options.resourceRoots, ", "));

    // Before the world: its creation is the first reset the registration must take part in.
    game::RegisterMetaLogReset();
    engine::World world(engine::WorldOptions{.seed = seed, .headless = true});
    if (options.safeArea) {
        engine::Screen& screen = world.GetScreen();
        screen.SetSafeArea(options.safeArea->InsetsFor(screen.Width(), screen.Height()));
    }
    // Declared after the world, so that they end before it does.
    engine::FrameFlushedPreferences preferences(world, dataDir);
    engine::Resources resources(
        engine::LayeredFolders({options.resourceRoots.begin(), options.resourceRoots.end()}));

    RegisterDemoScene(world.Scenes());
    world.Scenes().LoadAsync(DEMO_SCENE);
    engine::FixedStepDriver(world).RunFrames(static_cast<std::uint64_t>(options.frames));

    fmt::print("frames run: {}\n", world.GetTime().FrameCount());
    fmt::print("game time: {:.2f} s\n", world.GetTime().GameTime());
    fmt::print("objects alive: {}\n", world.ObjectCount());
    fmt::print("scenes loaded: {}\n", world.Scenes().LoadedCount());
    return 0;
}

}  // namespace app
