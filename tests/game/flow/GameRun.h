#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/FrameDriver.h"
#include "engine/core/World.h"
#include "engine/platform/FrameFlushedPreferences.h"
#include "engine/sdk/OfflineAnalyticsSdk.h"
#include "engine/sdk/Sdks.h"
#include "game/GameTypes.h"
#include "game/flow/G.h"
#include "game/flow/GameFixtures.h"
#include "game/flow/GameResources.h"
#include "game/flow/GameScenes.h"
#include "game/flow/Session.h"
#include "game/flow/Startup.h"
#include "game/progress/Save.h"
#include "support/io/TemporaryDirectory.h"
#include "support/log/PlatformLog.h"
#include "ui/framework/WindowTypes.h"

namespace game::testing {

// A headless game as the program runs it: a world with its preferences in a directory of its own,
// the shipped resources behind the test's own files, offline SDKs, the game's scenes registered.
class GameRun {
public:
    struct Options {
        std::map<std::string, std::string> files{};
        bool withBuild = true;
        double analyticsDelay = 0.5;
        std::int32_t seed = 11;
        // Preferences written before the game starts.
        std::function<void(engine::Preferences&)> stored{};
        // The data directory, for a run that starts again on an earlier run's preferences; empty for
        // a fresh one of its own.
        std::string dataDir{};
    };

    explicit GameRun(Options options)
        : _echo(support::PlatformLog::SetEcho(false)),
          world((RegisterGameTypes(), ui::RegisterWindowTypes(),
                 engine::WorldOptions{.seed = options.seed, .headless = true})),
          preferences(world, options.dataDir.empty() ? temp.Path() : options.dataDir),
          resources(MakeResources(std::move(options.files), options.withBuild)),
          scope(*resources) {
        if (options.stored) {
            options.stored(preferences.Store());
            preferences.Store().Flush();
        }
        engine::Sdks::Install(std::make_unique<engine::OfflineAnalyticsSdk>(options.analyticsDelay));
        RegisterGameScenes(world.Scenes());
    }
    ~GameRun() { support::PlatformLog::SetEcho(_echo); }

    void Frames(std::int64_t count) {
        for (std::int64_t i = 0; i < count; ++i) world.Step(engine::FixedStepDriver::STEP_SECONDS);
    }
    // Runs frames until the condition holds or maxFrames have run; answers whether it held.
    bool RunUntil(const std::function<bool()>& condition, std::int64_t maxFrames = 60 * 120) {
        for (std::int64_t i = 0; i < maxFrames; ++i) {
            // Tested before stepping, so a condition that already holds costs no frame.
            if (condition()) return true;
            // A failed start-up ends the wait at once instead of using up all the frames.
            if (Startup::Failed()) return false;
            world.Step(engine::FixedStepDriver::STEP_SECONDS);
        }
        // Catches a condition that became true in the very last step.
        return condition();
    }
    Session::State State() const {
        G* g = G::Instance();
        // Before the game object exists and has its save there is no session to ask, so Idle
        // stands in.
        return g && g->HasSave() ? g->Session().GetState() : Session::State::Idle;
    }
    bool RunUntilState(Session::State state, std::int64_t maxFrames = 60 * 120) {
        return RunUntil([&] { return State() == state; }, maxFrames);
    }
    double GameTime() const { return world.GetTime().GameTime(); }

    support::PlatformLog::Capture log;
    // Declared ahead of the preferences, which need its path and are destroyed before the
    // directory is.
    support::testing::TemporaryDirectory temp;

private:
    bool _echo;

public:
    engine::World world;
    engine::FrameFlushedPreferences preferences;
    std::unique_ptr<engine::Resources> resources;
    GameResources::Scope scope;
};

}  // namespace game::testing
