/*
 * Runs the built game through the shell and hands back its exit code, standard output and standard
 * error for a test to inspect. Driftwood quotes the program and its arguments, collects the output
 * from a pipe and the errors from a file, and the small helpers serve both it and the tests.
 */
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/io/TemporaryDirectory.h"

namespace app_test {

struct GameRunResult {
    // Stays -1 if the shell could not be started or did not exit normally; real exit codes are 0
    // to 255.
    int exitCode = -1;
    std::string out, err;
};

inline std::string Quoted(const std::string& argument) {
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and opens them again: it's becomes 'it'\''s'.
    for (const char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

inline std::string ReadAll(const std::string& path) {
    // A file that cannot be opened gives an empty text and no error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text's lines, without their line feeds.
inline std::vector<std::string> OutputLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Runs the built game with these arguments, after the environment assignments in `environment`
// ("NAME=value ..."); standard output and error apart, the error kept in temp.
inline GameRunResult Driftwood(const support::testing::TemporaryDirectory& temp,
                               const std::vector<std::string>& arguments,
                               const std::string& environment = "") {
    // Each run overwrites this file, so runs that share a temp have to follow one another.
    const std::string err = temp.Path() + "/stderr.txt";
    std::string command = environment + " " + Quoted(DRIFTWOOD_PATH);
    for (const auto& argument : arguments) command += " " + Quoted(argument);
    command += " 2>" + Quoted(err);
    GameRunResult run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> chunk;
    // Reads to the end before pclose, since a game facing a full pipe would wait for a reader.
    for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
        run.out.append(chunk.data(), got);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadAll(err);
    return run;
}

}  // namespace app_test
