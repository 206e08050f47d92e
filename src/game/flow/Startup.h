#pragma once

#include <string>
#include <string_view>

namespace game {

// Whether start-up had to stop, and the one line that says why ("Data/LevelSettings: resource not
// found"). Whatever stops start-up calls Fail; the program asks Failed after each frame (headless it
// exits non-zero; windowed it shows the line). Static state of the current world: every World starts
// with no failure. Main thread only.
class Startup {
public:
    // Records the first failure and writes its line to the platform log at error level; later
    // failures are logged too but the first line is kept.
    static void Fail(std::string_view line);
    static bool Failed() { return _failed; }
    static const std::string& FailureLine() { return _line; }

private:
    static inline bool _failed = false;
    static inline std::string _line;
};

}  // namespace game
