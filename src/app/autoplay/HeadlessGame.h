#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GameStart.h"
#include "engine/core/World.h"

namespace app {

// What a headless game is made from.
struct HeadlessGameSettings {
    std::int32_t seed = 0;
    // Where the preferences store lives; it must exist.
    std::string dataDir;
    std::vector<std::string> resourceRoots;
    // Seconds until the offline analytics SDK's remote configuration is ready.
    double analyticsDelay = 0;
    std::int32_t screenWidth = engine::Screen::DEFAULT_WIDTH, screenHeight = engine::Screen::DEFAULT_HEIGHT;
};

// The whole game headless, in fixed steps: a fresh world started as every run starts it (GameStart:
// the preferences store in the data directory, the resources, the offline SDKs, the loader scene).
// One at a time per process: it owns the world's static state while it lives.
class HeadlessGame {
public:
    explicit HeadlessGame(const HeadlessGameSettings& settings);

    engine::World& World() { return _world; }
    // Runs one fixed step (FixedStepDriver::STEP_SECONDS); answers false once start-up has stopped
    // (game::Startup::FailureLine says why).
    bool Step();

private:
    // Before the world: its creation is the first reset the registrations take part in.
    [[maybe_unused]] bool _registered;
    engine::World _world;
    GameStart _start;
};

}  // namespace app
