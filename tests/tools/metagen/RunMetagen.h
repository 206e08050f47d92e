#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <initializer_list>
#include <string>

namespace tools::testing {

struct ToolResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error, interleaved
};

inline std::string ShellQuoted(const std::string& argument) {
    std::string quoted = "'";
    for (const char c : argument) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// Runs the built metagen tool with these arguments (each passed as one word), feeding `input` to
// its standard input, and answers its exit code and output.
inline ToolResult RunMetagen(std::initializer_list<std::string> arguments, const std::string& input = "") {
    std::string command = "printf '%s' " + ShellQuoted(input) + " | " + ShellQuoted(METAGEN_PATH);
    for (const auto& argument : arguments) command += " " + ShellQuoted(argument);
    command += " 2>&1";
    ToolResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return result;
    std::array<char, 4096> chunk;
    for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;) {
        result.output.append(chunk.data(), got);
    }
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace tools::testing
