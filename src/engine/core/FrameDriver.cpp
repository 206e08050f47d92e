/*
 * Advances a World one Step at a time, either by a constant length or by the time a clock measured
 * between two ticks.
 */
#include "engine/core/FrameDriver.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

void FixedStepDriver::RunFrames(std::uint64_t frames) {
    for (std::uint64_t i = 0; i < frames; ++i) _world.Step(STEP_SECONDS);
}

RealTimeDriver::RealTimeDriver(World& world, float maxFrameSeconds, Clock clock)
    : _world(world), _maxFrameSeconds(maxFrameSeconds), _clock(std::move(clock)) {}

float RealTimeDriver::Tick() {
    const auto now = _clock();
    float seconds = 0;
    if (_started) seconds = std::chrono::duration<float>(now - _last).count();
    _started = true;
    _last = now;
    // The lower bound turns a clock that ran backwards into a step of 0.
    seconds = std::clamp(seconds, 0.0f, _maxFrameSeconds);
    _world.Step(seconds);
    return seconds;
}

}  // namespace engine
