/*
 * Stores a recorded run as JSON and reads it back with checks in stages: file, syntax, required
 * fields, types, then values. Replay code can therefore rely on a matching version, at least one
 * level and input in frame order.
 */
#include "app/replay/InputLog.h"

#include <fmt/format.h>

#include "engine/reflect/Json.h"
#include "engine/reflect/JsonDocument.h"
#include "support/io/AtomicFile.h"
#include "support/io/InputFile.h"

namespace app {

void WriteInputLog(const std::string& path, const InputLog& log) {
    support::WriteFileAtomically(path, engine::ToJson(log).dump(1) + "\n");
}

InputLog ReadInputLog(const std::string& path) {
    const std::string text = support::ReadInputText(path, {"replay file", InputLog::MAX_FILE_BYTES});
    const nlohmann::json json = engine::ParseJson(text, path);
    // Tested before the key search, which would otherwise blame a missing field when the document
    // is, say, an array.
    if (!json.is_object()) throw ReplayFileError(fmt::format("replay file '{}': not a JSON object", path));
    // Every field is needed: a log that lacks one was not written by a recording.
    for (const char* key : {"version", "seed", "levels", "analyticsDelay", "screenWidth", "screenHeight",
                            "preferences", "input", "results"})
        if (!json.contains(key)) throw ReplayFileError(fmt::format("replay file '{}': no \"{}\"", path, key));
    // Starts with the struct's defaults, which is why absent keys are refused above: a missing
    // version would otherwise pass as the current one.
    InputLog log;
    engine::FromJson(json, log, path);
    if (log.version != InputLog::CURRENT_VERSION)
        throw ReplayFileError(fmt::format("replay file '{}': version {} (this game plays version {})", path,
                                          log.version, InputLog::CURRENT_VERSION));
    if (log.levels < 1)
        throw ReplayFileError(
            fmt::format("replay file '{}': /levels: {} levels, need at least 1", path, log.levels));
    // Equal frames are allowed, as one frame can take several records: 4, 4, 9 passes, while 4, 9,
    // 7 fails at index 2. Starting at 1 lets empty and single-entry input through.
    for (std::size_t i = 1; i < log.input.size(); ++i)
        if (log.input[i].frame < log.input[i - 1].frame)
            throw ReplayFileError(
                fmt::format("replay file '{}': /input/{}/frame: frame {} comes after frame {}", path, i,
                            log.input[i].frame, log.input[i - 1].frame));
    return log;
}

}  // namespace app
