/*
 * Stamps a message with time and counters, then hands the finished line to its destinations. The
 * header's templates call MakeLine first and pass the result to one of the other line functions,
 * which choose among history, platform log and hook. History and hooks get the line with its line
 * feed, the platform log without it.
 */
#include "support/log/Log.h"

#include <chrono>
#include <ctime>

#include "support/log/PlatformLog.h"

namespace support {

namespace {
// Built on first use, so a line logged during static initialisation finds a live string.
std::string& History() {
    static std::string history;
    return history;
}

// The platform log takes one line without its line feed.
std::string_view WithoutLineFeed(const std::string& line) {
    // The view points into line, so it must not outlive it.
    std::string_view view = line;
    if (!view.empty() && view.back() == '\n') view.remove_suffix(1);
    return view;
}
}  // namespace

std::string Log::MakeLine(std::string_view text) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);

    std::string line;
    line.reserve(64);
    fmt::format_to(std::back_inserter(line), "{}:{}:{}.{} {}({}) {}\n", local.tm_hour, local.tm_min,
                   local.tm_sec, millis, frame_count, tick_count, text);
    return line;
}

void Log::InfoLine(const std::string& line) {
    // Stored before the hook runs, so a hook that reads GetHistory already finds this line there.
    History() += line;
    PlatformLog::Info(WithoutLineFeed(line));
    if (on_info) on_info(line);
}

void Log::ErrorLine(const std::string& line) {
    History() += line;
    if (on_error) on_error(line);
}

void Log::SafeLine(bool error, const std::string& line) {
    PlatformLog::Write(error ? LogLevel::Error : LogLevel::Info, WithoutLineFeed(line));
}

void Log::StrippedLine(const Hook& hook, bool warning, const std::string& line) {
    PlatformLog::Write(warning ? LogLevel::Warning : LogLevel::Info, WithoutLineFeed(line));
    if (hook) hook(line);
}

const std::string& Log::GetHistory() {
    return History();
}

void Log::Reset() {
    History().clear();
    frame_count = 0;
    tick_count = 0;
    CLIENT_VERSION = "1";
    on_info = on_error = on_debug = on_warn = on_fatal = nullptr;
}

}  // namespace support
