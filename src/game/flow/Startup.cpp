/*
 * Logs each start-up failure and latches the first one in static state, which a reset registered
 * on the first call clears.
 */
#include "game/flow/Startup.h"

#include "engine/core/StaticState.h"
#include "support/log/PlatformLog.h"

namespace game {

void Startup::Fail(std::string_view line) {
    // The function-local static makes the registration happen once, however many failures are
    // reported.
    [[maybe_unused]] static const bool registered = (engine::StaticState::Register([] {
                                                         _failed = false;
                                                         _line.clear();
                                                     }),
                                                     true);
    support::PlatformLog::Error("Start-up stopped: " + std::string(line));
    if (_failed) return;
    _failed = true;
    _line = std::string(line);
}

}  // namespace game
