#include "HeadlessRun.h"

#include <random>

#include <fmt/format.h>

#include "DemoScene.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/World.h"

namespace app {

int RunHeadless(const AppOptions& options) {
    const std::int32_t seed =
        options.seed ? *options.seed : static_cast<std::int32_t>(std::random_device{}());
    fmt::print("driftwood: headless, seed {}, data dir {}\n", seed,
               options.dataDir.empty() ? std::string("(default)") : options.dataDir);

    engine::World world(engine::WorldOptions{.seed = seed, .headless = true});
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
