#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// What one pass of a frame loop did.
enum class FramePass : std::uint8_t {
    Drew,  // a frame was drawn and shown
    Idle,  // nothing to draw (the game is paused)
    Done   // the loop ends
};

// Runs pass until it answers Done, as the platform paces frames.
// Desktop: inside this call. After a drawn frame it sleeps out the rest of 1 / maxFramesPerSecond
// (vsync is not always there), after an idle one it waits up to 100 ms for a platform event; it
// returns once pass answers Done.
// Browser: from the page's animation frames, which the browser paces (and stops while the page is
// hidden); this call does not return, and the stack of its caller is not kept, so whatever pass uses
// must live on the heap or in statics (pass itself is kept until it answers Done).
void RunFrameLoop(std::function<FramePass()> pass, double maxFramesPerSecond);

// Whether the game may offer to quit: a desktop program ends, while a page is left by the browser's
// own means (ending its loop would only freeze it).
bool CanQuit();

}  // namespace engine
