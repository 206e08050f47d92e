/*
 * Notices when a level ends and reports it once, as a PlayedLevel. AfterFrame is meant to run
 * after every frame: it notes the level's place while the session is Ready or Playing, then
 * completes that record when the session is Won or Lost. _armed says whether a level has been
 * noted and not yet reported. ResultLine turns the record into a line of JSON, which
 * PrintEndedLevel prints.
 */
#include "app/autoplay/LevelWatch.h"

#include <cstdio>

#include <fmt/format.h>

#include "engine/core/World.h"
#include "game/flow/G.h"
#include "game/flow/Session.h"
#include "game/player/RaftBuilder.h"
#include "game/progress/Save.h"

namespace app {

std::string ResultLine(const PlayedLevel& played) {
    return fmt::format(
        R"({{"level": {}, "id": {}, "outcome": "{}", "coins": {}, "segments": {}, "time": {:.1f}, "objects": {}}})",
        played.level, played.id, played.won ? "won" : "lost", played.coins, played.segments, played.time,
        played.objects);
}

std::optional<PlayedLevel> LevelWatch::AfterFrame() {
    game::G* g = game::G::Instance();
    if (!g || !g->HasSave()) return std::nullopt;
    const game::Session& session = g->Session();
    const game::Session::State state = session.GetState();
    if (state == game::Session::State::Ready || state == game::Session::State::Playing) {
        // The record moves on at a win, so its place is taken before: a level can start and end
        // within one frame, never seen playing.
        if (!_armed) {
            // Taken once per level, so the object count is the one from the first frame the level
            // was seen.
            _current = PlayedLevel{.level = g->Save().LevelNumber(),
                                   .id = g->Save().LevelID(),
                                   .objects = g->GetWorld().ObjectCount()};
            _armed = true;
        }
        return std::nullopt;
    }
    // Won and Lost can last for many frames; after the first, the watch is no longer armed and the
    // same end is not reported again.
    if (!_armed) return std::nullopt;
    if (state != game::Session::State::Won && state != game::Session::State::Lost) {
        // Reloaded before it was played.
        _armed = false;
        return std::nullopt;
    }
    _armed = false;
    _current.won = state == game::Session::State::Won;
    _current.coins = session.GetEarnedCoins();
    // A session without a raft or a level gives 0 for the fields read from it.
    _current.segments = session.Raft() ? session.Raft()->CurrentSegmentCount() : 0;
    _current.time = session.Level() ? session.Level()->CurrentDuration() : 0;
    return _current;
}

void PrintEndedLevel(LevelWatch& watch) {
    if (const auto level = watch.AfterFrame()) {
        fmt::print("{}\n", ResultLine(*level));
        // Flushed at once, so a reader on a pipe gets each line as its level ends.
        std::fflush(stdout);
    }
}

}  // namespace app
