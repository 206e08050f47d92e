#pragma once

#include <functional>

#include <CLI/CLI.hpp>

namespace tools {

// A subcommand adds itself to the tool by defining one static Command in its own file:
//   static const tools::Command crc32Command{[](CLI::App& app) { ... app.add_subcommand(...) ... }};
// so that commands live in separate files and main() lists none of them. A command that fails
// prints what went wrong to standard error and throws CLI::RuntimeError(exit code).
class Command {
public:
    using Install = std::function<void(CLI::App&)>;
    explicit Command(Install install);

    static void InstallAll(CLI::App& app);
};

}  // namespace tools
