#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace app {

// One level played to its end.
struct PlayedLevel {
    // The progress record's level number and level id while it was played.
    std::int32_t level = 0, id = 0;
    bool won = false;
    // Coins earned in the level (on a loss they are not kept).
    std::int32_t coins = 0;
    // Raft segments standing at the end.
    std::int32_t segments = 0;
    // Level time counted, seconds.
    float time = 0;
    // Objects in the world when the level started playing: the same from level to level when
    // nothing of an earlier level stays behind.
    std::size_t objects = 0;
};

// {"level": 4, "id": 7, "outcome": "won", "coins": 35, "segments": 5, "time": 61.2, "objects": 310}
std::string ResultLine(const PlayedLevel& played);

// Watches the game's session from frame to frame and tells when a level ends.
class LevelWatch {
public:
    // Call after every frame: answers the level that ended in it (the session went from a level ready
    // or playing to won or lost, in this frame or over several), else nothing.
    std::optional<PlayedLevel> AfterFrame();

private:
    // A level is ready or under way, its place in the record taken, its end not yet told.
    bool _armed = false;
    PlayedLevel _current;
};

// After a frame: prints the ResultLine of the level that ended in it, when one did, on standard
// output at once (the browser's console in the browser build).
void PrintEndedLevel(LevelWatch& watch);

}  // namespace app
