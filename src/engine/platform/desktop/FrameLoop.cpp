/*
 * Runs the desktop's frame loop against a steady clock, sleeping after drawn frames and waiting
 * for events after idle ones.
 */
#include "engine/platform/FrameLoop.h"

#include <SDL.h>

#include <chrono>
#include <thread>

namespace engine {

namespace {
constexpr int IDLE_WAIT_MILLISECONDS = 100;
}  // namespace

void RunFrameLoop(std::function<FramePass()> pass, double maxFramesPerSecond) {
    using Clock = std::chrono::steady_clock;
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / maxFramesPerSecond));
    auto next = Clock::now();
    for (;;) {
        const FramePass done = pass();
        if (done == FramePass::Done) return;
        if (done == FramePass::Idle) {
            SDL_WaitEventTimeout(nullptr, IDLE_WAIT_MILLISECONDS);
            // Restarts the schedule, so time spent idle is not owed as frames.
            next = Clock::now();
            continue;
        }
        next += period;
        const auto now = Clock::now();
        // After a slow frame the schedule moves up to now; otherwise several frames would run
        // without sleep to catch up.
        if (next < now) next = now;
        std::this_thread::sleep_until(next);
    }
}

bool CanQuit() {
    return true;
}

}  // namespace engine
