#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class World;

// Runs a world headless: every frame lasts exactly STEP_SECONDS of unscaled time.
class FixedStepDriver {
public:
    static constexpr float STEP_SECONDS = 1.0f / 60.0f;

    explicit FixedStepDriver(World& world) : _world(world) {}
    // Runs that many frames, one after the other.
    void RunFrames(std::uint64_t frames);

private:
    World& _world;
};

// Runs a world in real time: each Tick is one frame lasting the real time since the previous tick,
// capped at maxFrameSeconds so that a stall (a breakpoint, a slow load) does not turn into one huge
// step. The first tick lasts 0. The clock is injectable for tests.
class RealTimeDriver {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr float DEFAULT_MAX_FRAME_SECONDS = 1.0f / 3.0f;

    explicit RealTimeDriver(
        World& world, float maxFrameSeconds = DEFAULT_MAX_FRAME_SECONDS,
        Clock clock = [] { return std::chrono::steady_clock::now(); });
    // Runs one frame; answers its unscaled length in seconds.
    float Tick();

private:
    World& _world;
    float _maxFrameSeconds;
    Clock _clock;
    std::chrono::steady_clock::time_point _last;
    bool _started = false;
};

}  // namespace engine
