#include "app/launch/WindowBot.h"

#include <cstdio>

#include <fmt/format.h>

#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/BotEyes.h"

namespace app {

WindowBot::WindowBot(engine::World& world, std::int32_t seed)
    : _world(world), _bot(BotSeed(seed)), _touches(world, false) {}

void WindowBot::BeforeFrame(float seconds) {
    _bot.Step(LookAtTheGame(_world), seconds, _touches);
}

void WindowBot::AfterFrame() {
    if (const auto level = _watch.AfterFrame()) {
        fmt::print("{}\n", ResultLine(*level));
        std::fflush(stdout);
    }
}

}  // namespace app
