/*
 * Tests the file format of a recorded run: a log written by WriteInputLog must come back equal
 * through ReadInputLog, and a damaged file must be refused with a message that helps to find the
 * damage. The damaged files are made from one good log by changing a single thing in its JSON, so
 * each error has one cause. Frame numbers may repeat but must not go down.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/replay/InputLog.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/ReflectError.h"
#include "support/io/IoErrors.h"
#include "support/io/TemporaryDirectory.h"

namespace app {
namespace {

using engine::InputPhase;
using engine::InputSource;

// The fractions, such as 270.5 and 0.25, are exact in binary, so the test can compare for
// equality. The preferences text holds quotes and line breaks that must survive being a string
// inside JSON, and two inputs share frame 0 as a down and an up in one frame do.
InputLog Sample() {
    InputLog log;
    log.seed = -12;
    log.levels = 3;
    log.analyticsDelay = 0.25;
    log.screenWidth = 540;
    log.screenHeight = 960;
    log.preferences = "{\n  \"completed\": {\"int\": 4}\n}\n";
    log.input = {{0, {InputSource::Touch, InputPhase::Down, 1, 1, {270.5f, 1500}}},
                 {0, {InputSource::Touch, InputPhase::Up, 1, 1, {270.5f, 1500}}},
                 {418, {InputSource::Mouse, InputPhase::Move, 0, 1, {12, 800.25f}}}};
    log.results = {R"({"level": 1, "id": 1, "outcome": "won", "coins": 5, "segments": 3, "time": 40.0})"};
    return log;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

TEST(InputLog, ReadsBackExactlyWhatWasWritten) {
    support::testing::TemporaryDirectory dir;
    const InputLog log = Sample();
    WriteInputLog(dir / "run.json", log);
    const InputLog read = ReadInputLog(dir / "run.json");
    EXPECT_EQ(read.seed, log.seed);
    EXPECT_EQ(read.levels, log.levels);
    EXPECT_EQ(read.analyticsDelay, log.analyticsDelay);
    EXPECT_EQ(read.screenWidth, log.screenWidth);
    EXPECT_EQ(read.screenHeight, log.screenHeight);
    EXPECT_EQ(read.preferences, log.preferences);
    EXPECT_EQ(read.input, log.input);
    EXPECT_EQ(read.results, log.results);
}

TEST(InputLog, ABrokenFileIsAnErrorNamingTheFileAndThePlace) {
    support::testing::TemporaryDirectory dir;
    const std::string path = dir / "run.json";
    const nlohmann::json good = engine::ToJson(Sample());
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    // Works on a copy of the good log, so changes never add up. The pointer reaches nested values:
    // /input/1/frame is the frame of the second input.
    auto with = [&](const char* pointer, nlohmann::json value) {
        nlohmann::json changed = good;
        changed[nlohmann::json::json_pointer(pointer)] = std::move(value);
        return changed.dump();
    };
    // Takes a plain key, not a pointer, so it can remove top-level fields only.
    auto without = [&](const char* key) {
        nlohmann::json changed = good;
        changed.erase(key);
        return changed.dump();
    };
    // An empty message marks a file that must be read. In the case of frames going back the input
    // frames become 0, 500, 418, and the error names index 2, the first entry lower than its
    // predecessor, not the changed one.
    const Case cases[] = {
        {"not JSON", "{\"seed\": ", "parse error"},
        {"not an object", "[1, 2]", "not a JSON object"},
        {"a field missing", without("input"), "no \"input\""},
        {"another version", with("/version", 2), "version 2"},
        {"no levels", with("/levels", 0), "/levels"},
        {"a frame repeated", with("/input/2/frame", 0), ""},
        {"frames going back", with("/input/1/frame", 500), "/input/2/frame: frame 418 comes after frame 500"},
        {"a phase that is none", with("/input/0/record/phase", "Hover"), "/input/0/record/phase"},
        {"a negative frame", with("/input/0/frame", -1), "/input/0/frame"},
    };
    for (const Case& c : cases) {
        WriteText(path, c.text);
        if (c.message.empty()) {
            EXPECT_NO_THROW(ReadInputLog(path)) << c.what << ": frames may repeat";
            continue;
        }
        try {
            ReadInputLog(path);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": read without an error";
        } catch (const std::exception& error) {
            const std::string message = error.what();
            // The path must be in the message as well as the place, since the reader alone knows
            // both.
            EXPECT_NE(message.find(path), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        }
    }
    // A file that cannot be opened has its own error type, apart from one whose content is bad.
    EXPECT_THROW(ReadInputLog(dir / "missing.json"), support::IoError);
}

}  // namespace
}  // namespace app
