#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input/InputRecord.h"

namespace app {

// One input record with the frame it went into: the world's frame count when it was pushed, so it
// is turned into fingers by the Input stage of the frame that count begins.
struct TimedInput {
    std::uint64_t frame = 0;
    engine::InputRecord record;

    bool operator==(const TimedInput&) const = default;

    template <class V>
    static void Fields(V& v) {
        v("frame", &TimedInput::frame);
        v("record", &TimedInput::record);
    }
};

// A recorded autoplay run: what it takes to run it again exactly (the seed, the run's settings, the
// preferences file it started from and every input record in order) and the result lines it
// printed, against which a replay checks itself. Written and read as one JSON document.
struct InputLog {
    static constexpr std::int32_t CURRENT_VERSION = 1;
    // The largest replay file read, far above a long run's.
    static constexpr std::uint64_t MAX_FILE_BYTES = 512ull << 20;

    std::int32_t version = CURRENT_VERSION;
    std::int32_t seed = 0;
    std::int32_t levels = 0;
    double analyticsDelay = 0;
    std::int32_t screenWidth = 0, screenHeight = 0;
    // The preferences file's text when the run started; empty when there was none.
    std::string preferences;
    std::vector<TimedInput> input;
    // The run's standard-output lines, one per level and the summary.
    std::vector<std::string> results;

    template <class V>
    static void Fields(V& v) {
        v("version", &InputLog::version);
        v("seed", &InputLog::seed);
        v("levels", &InputLog::levels);
        v("analyticsDelay", &InputLog::analyticsDelay);
        v("screenWidth", &InputLog::screenWidth);
        v("screenHeight", &InputLog::screenHeight);
        v("preferences", &InputLog::preferences);
        v("input", &InputLog::input);
        v("results", &InputLog::results);
    }
};

// Writes the log to path, replacing any file there in one step (support::WriteFileAtomically);
// raises support::IoError naming the path when it cannot.
void WriteInputLog(const std::string& path, const InputLog& log);

// Reads a log written by WriteInputLog. Raises support::IoError for a file that cannot be read,
// engine::ReflectError naming the file and the JSON pointer of a malformed or mistyped value, and
// ReplayFileError for a log of another version, one missing a field, or input out of frame order.
InputLog ReadInputLog(const std::string& path);

class ReplayFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace app
