#include "engine/platform/FrameLoop.h"

#include <emscripten.h>

#include <memory>

namespace engine {

namespace {

void OnAnimationFrame(void* data) {
    auto* pass = static_cast<std::function<FramePass()>*>(data);
    if ((*pass)() != FramePass::Done) return;
    emscripten_cancel_main_loop();
    delete pass;
}

}  // namespace

void RunFrameLoop(std::function<FramePass()> pass, double) {
    // The browser's animation frames pace the loop (0 frames per second given: as they come).
    auto kept = std::make_unique<std::function<FramePass()>>(std::move(pass));
    emscripten_set_main_loop_arg(OnAnimationFrame, kept.release(), 0, 1);
}

bool CanQuit() {
    return false;
}

}  // namespace engine
