/*
 * Runs the bot on a copy of the player's record when no window can be shown. The copy is made
 * first, then the process-wide data directory is pointed at the scratch directory, and only then
 * does RunAutoplay start. Log output is captured during the run and filtered afterwards.
 */
#include "app/launch/HeadlessFallback.h"

#include <cerrno>
#include <optional>

#include <fmt/format.h>

#include "app/autoplay/AutoplayOptions.h"
#include "app/autoplay/AutoplayRun.h"
#include "app/autoplay/ScratchDirectory.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/Preferences.h"
#include "support/io/AtomicFile.h"
#include "support/io/InputFile.h"
#include "support/io/IoErrors.h"
#include "support/log/PlatformLog.h"

namespace app {
namespace {

// Copies the player's preferences file, when there is one, into `scratch`. A player without a data
// directory or a file has no progress yet: the bot then starts as a new player would.
void CopyProgress(const std::string& scratch) {
    const std::string name(engine::Preferences::FILE_NAME);
    try {
        // Resolves the directory in force at the time of the call, so this must run before
        // SetOverride points it at the scratch directory.
        const std::string path = engine::DataDirectory::Path() + "/" + name;
        support::WriteFileAtomically(
            scratch + "/" + name,
            support::ReadInputText(path, {"preferences file", engine::Preferences::MAX_FILE_BYTES}));
    } catch (const support::IoError& error) {
        // ENOENT is the ordinary new player and passes silently; other I/O errors are reported,
        // yet the run still goes ahead.
        if (error.Errno() != ENOENT)
            fmt::print(stderr, "driftwood: the bot starts from a new record: {}\n", error.what());
    }
}

}  // namespace

int PlayWithBotInstead(const AppOptions& options, const GameOptions& game, const std::string& reason) {
    fmt::print(stderr, "No display found ({}): playing {} levels headless with the bot instead\n", reason,
               FALLBACK_LEVELS);
    // Held outside the try block so that the directory outlasts the run; it is removed when this
    // function returns.
    std::optional<ScratchDirectory> scratch;
    try {
        scratch.emplace();
    } catch (const support::IoError& error) {
        fmt::print(stderr, "driftwood: {}\n", error.what());
        return 1;
    }
    CopyProgress(scratch->Path());
    engine::DataDirectory::SetOverride(scratch->Path());

    AppOptions headless = options;
    headless.headless = true;
    AutoplayOptions autoplay;
    autoplay.autoplay = true;
    autoplay.levels = FALLBACK_LEVELS;
    const support::PlatformLog::Capture log;
    // SetEcho hands back the previous setting, which is restored after the run.
    const bool echo = support::PlatformLog::SetEcho(false);
    const int exitCode = RunAutoplay(headless, game, autoplay);
    support::PlatformLog::SetEcho(echo);
    for (const support::PlatformLog::Line& line : log.Lines())
        if (line.level != support::LogLevel::Info)
            fmt::print(stderr, "[{}] {}\n", support::ToString(line.level), line.text);
    return exitCode;
}

}  // namespace app
