#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace support {

// The framework's logger. Each line reads "H:M:S.ms F(T) message\n" in local time, every number
// without leading zeros (9:5:3.7 0(0) ...). Info and Error lines are kept in an in-memory history
// for the whole run. Warning and debug levels are stripped when the build defines STRIP_LOGS (the
// default): those calls then do nothing at all. Main thread only.
class Log {
public:
    using Hook = std::function<void(const std::string&)>;

    // Counters printed in each line; a host may set them, nothing in the framework does.
    static inline std::int32_t frame_count = 0;
    static inline std::int32_t tick_count = 0;
    static inline std::string CLIENT_VERSION = "1";

    static inline Hook on_info, on_error;
    // Hooks of the levels that STRIP_LOGS removes; called only in builds without it.
    static inline Hook on_debug, on_warn, on_fatal;

    // The formatted line for any value with a text form (anything fmt can format).
    template <class T>
    static std::string MakeMsg(const T& message) {
        return MakeLine(fmt::format("{}", message));
    }

    // Into the history, to the platform log at info level, then to on_info.
    template <class T>
    static void Info(const T& message) {
        InfoLine(MakeMsg(message));
    }
    // Into the history, then to on_error; never to the platform log.
    template <class T>
    static void Error(const T& message) {
        ErrorLine(MakeMsg(message));
    }
    // To the platform log only: no history, no hooks.
    template <class T>
    static void InfoSafe(const T& message) {
        SafeLine(false, MakeMsg(message));
    }
    template <class T>
    static void ErrorSafe(const T& message) {
        SafeLine(true, MakeMsg(message));
    }

    template <class T>
    static void Warn([[maybe_unused]] const T& message) {
#ifndef STRIP_LOGS
        StrippedLine(on_warn, true, MakeMsg(message));
#endif
    }
    template <class T>
    static void WarnSafe([[maybe_unused]] const T& message) {
#ifndef STRIP_LOGS
        SafeLine(false, MakeMsg(message));
#endif
    }
    template <class T>
    static void Debug([[maybe_unused]] const T& message) {
#ifndef STRIP_LOGS
        StrippedLine(on_debug, false, MakeMsg(message));
#endif
    }
    template <class T>
    static void DebugSafe([[maybe_unused]] const T& message) {
#ifndef STRIP_LOGS
        SafeLine(false, MakeMsg(message));
#endif
    }

    static const std::string& GetHistory();

    // Back to the state at start (empty history, counters 0, no hooks); the world calls it so that
    // every run in a process starts alike.
    static void Reset();

private:
    static std::string MakeLine(std::string_view text);
    static void InfoLine(const std::string& line);
    static void ErrorLine(const std::string& line);
    static void SafeLine(bool error, const std::string& line);
    static void StrippedLine(const Hook& hook, bool warning, const std::string& line);
};

// The build's options, for logs and diagnostics.
struct CompilerDefines {
#ifdef STRIP_LOGS
    static constexpr std::string_view DEFINES = "STRIP_LOGS";
#else
    static constexpr std::string_view DEFINES = "";
#endif
};

}  // namespace support
