/*
 * Joins the bot, its touch queue and the level watch into two calls made around each window frame.
 */
#include "app/launch/WindowBot.h"

#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/BotEyes.h"

namespace app {

// The false turns recording off, so a long session does not pile up touches in memory.
WindowBot::WindowBot(engine::World& world, std::int32_t seed)
    : _world(world), _bot(BotSeed(seed)), _touches(world, false) {}

void WindowBot::BeforeFrame(float seconds) {
    _bot.Step(LookAtTheGame(_world), seconds, _touches);
}

void WindowBot::AfterFrame() {
    PrintEndedLevel(_watch);
}

}  // namespace app
