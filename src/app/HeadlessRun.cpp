/*
 * Plays the game without a window at a fixed step and reports where it got to. RunHeadless settles
 * the seed and data directory, registers the types, builds the world and then the start-up on it,
 * and steps frame by frame until the count is reached or start-up fails. Only a run that completes
 * its frames reaches PrintSummary, which reads the final state from the world and the game.
 */
#include "HeadlessRun.h"

#include <cstdio>
#include <random>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "GameStart.h"
#include "engine/core/FrameDriver.h"
#include "engine/core/World.h"
#include "engine/platform/DataDirectory.h"
#include "game/flow/G.h"
#include "game/flow/Session.h"
#include "game/flow/Startup.h"
#include "game/progress/Save.h"
#include "support/io/IoErrors.h"
#include "ui/flow/GameWindowFlow.h"

namespace app {
namespace {

const char* StateName(game::Session::State state) {
    switch (state) {
        case game::Session::State::Idle:
            return "Idle";
        case game::Session::State::Loading:
            return "Loading";
        case game::Session::State::Ready:
            return "Ready";
        case game::Session::State::Playing:
            return "Playing";
        case game::Session::State::Won:
            return "Won";
        case game::Session::State::Lost:
            return "Lost";
    }
    // Every listed state returns above, so this answers only for a value outside them.
    return "?";
}

void PrintSummary(engine::World& world) {
    fmt::print("frames run: {}\n", world.GetTime().FrameCount());
    fmt::print("game time: {:.2f} s\n", world.GetTime().GameTime());
    fmt::print("scenes loaded: {}\n", world.Scenes().LoadedCount());
    game::G* g = game::G::Instance();
    // A short run can end before the game object or its save exists; the save and session are read
    // only after both checks pass.
    if (!g || !g->HasSave()) {
        fmt::print("session: not started\n");
        return;
    }
    const game::Save& save = g->Save();
    fmt::print("session: {}\n", StateName(g->Session().GetState()));
    fmt::print("progress: level {} by id {}, coins {}\n", save.LevelNumber(), save.LevelID(), save.Coins());
    fmt::print("windows shown: {}\n", fmt::join(ui::ControllerOf(*g).VisibleNames(), ", "));
}

}  // namespace

int RunHeadless(const AppOptions& options, const GameOptions& game) {
    // The cast may turn a random value negative; the printed seed is the signed one, which is the
    // form the seed option holds.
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
    // The log goes to standard error from here on: keep the two in order on a terminal.
    std::fflush(stdout);

    // Before the world: its creation is the first reset the registration must take part in.
    PrepareGameTypes();
    engine::World world(engine::WorldOptions{.seed = seed, .headless = true});
    ApplySafeArea(options, world.GetScreen());
    // Declared after the world, so that it ends before the world does.
    const GameStart start(world, options, game, dataDir);
    engine::FixedStepDriver driver(world);
    for (std::int64_t frame = 0; frame < options.frames; ++frame) {
        // One frame per call, so that a start-up failure ends the run in the frame where it shows
        // instead of after all the remaining ones. With a frame count of zero or less the loop
        // never runs, and the summary still prints with exit code 0.
        driver.RunFrames(1);
        if (game::Startup::Failed()) {
            fmt::print(stderr, "driftwood: {}\n", game::Startup::FailureLine());
            return 1;
        }
    }
    PrintSummary(world);
    return 0;
}

}  // namespace app
