/*
 * Writes each message to standard error and into the captures alive at that moment. One
 * process-wide state holds the echo switch and the list of captures. A capture adds its own
 * address when constructed and removes it when destroyed, so the list owns nothing.
 */
#include "support/log/PlatformLog.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace support {

namespace {
struct LogState {
    std::vector<PlatformLog::Capture*> captures;
    bool echo = true;
};

LogState& State() {
    static LogState state;
    return state;
}
}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "info";
}

void PlatformLog::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    if (state.echo) {
        const auto name = ToString(level);
        // A string_view need not end in a null character, so the precision passes its length.
        std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                     static_cast<int>(message.size()), message.data());
    }
    // Each capture stores its own copy, so message need only live through the call.
    for (Capture* capture : state.captures) capture->_lines.push_back({level, std::string(message)});
}

bool PlatformLog::SetEcho(bool echo) {
    return std::exchange(State().echo, echo);
}

PlatformLog::Capture::Capture() {
    State().captures.push_back(this);
}

PlatformLog::Capture::~Capture() {
    // Erases by address, so captures may end in any order.
    std::erase(State().captures, this);
}

bool PlatformLog::Capture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(), [&](const Line& line) {
        return line.level == level && line.text.find(text) != std::string::npos;
    });
}

bool PlatformLog::Capture::Contains(std::string_view text) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const Line& line) { return line.text.find(text) != std::string::npos; });
}

}  // namespace support
