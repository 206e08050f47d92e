/*
 * Command constructors append their install functions to one shared list, which InstallAll later
 * runs in that order.
 */
#include "Command.h"

#include <vector>

namespace tools {

namespace {
std::vector<Command::Install>& Installers() {
    // Built on first use, so static Commands can register in any initialization order.
    static std::vector<Command::Install> installers;
    return installers;
}
}  // namespace

Command::Command(Install install) {
    Installers().push_back(std::move(install));
}

void Command::InstallAll(CLI::App& app) {
    for (const auto& install : Installers()) install(app);
}

}  // namespace tools
