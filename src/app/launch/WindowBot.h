#pragma once

#include <cstdint>

#include "app/autoplay/Bot.h"
#include "app/autoplay/LevelWatch.h"
#include "app/replay/InputTap.h"

namespace engine {
class World;
}

namespace app {

// The autoplay bot playing in the game's window (--bot): it looks at the world before each frame
// and queues its touches on the same input path the window's mouse and touch events take, and
// after each frame that ends a level it prints that level's result line (ResultLine) on standard
// output, as --autoplay does headless. Lives within the world's lifetime.
class WindowBot {
public:
    WindowBot(engine::World& world, std::int32_t seed);

    // Before a frame that runs `seconds` after the previous one.
    void BeforeFrame(float seconds);
    // After that frame.
    void AfterFrame();

private:
    engine::World& _world;
    Bot _bot;
    InputTap _touches;
    LevelWatch _watch;
};

}  // namespace app
