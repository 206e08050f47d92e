#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

enum class LogLevel { Info, Warning, Error };

// The platform log: every layer's one-line messages end here. Each line goes to standard error as
// "[info] message" (or warning, error) and to every live Capture. Main thread only.
class PlatformLog {
public:
    static void Write(LogLevel level, std::string_view message);
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Silences the standard-error echo (captures still record); returns the previous setting.
    static bool SetEcho(bool echo);

    struct Line {
        LogLevel level;
        std::string text;
    };

    // Records every line written while it lives, for tests. Captures may nest; each sees every line.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::vector<Line>& Lines() const { return _lines; }
        // True when some line of that level contains the text.
        bool Contains(LogLevel level, std::string_view text) const;
        bool Contains(std::string_view text) const;
        void Clear() { _lines.clear(); }

    private:
        friend class PlatformLog;
        std::vector<Line> _lines;
    };
};

std::string_view ToString(LogLevel level);

}  // namespace support
