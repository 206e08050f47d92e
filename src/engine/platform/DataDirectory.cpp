/*
 * Finds, creates and caches the data directory. Locate only picks a path from its arguments, while
 * Path feeds it the override and the environment, creates the result and remembers it in the
 * shared State until SetOverride clears it.
 */
#include "engine/platform/DataDirectory.h"

#include <cstdlib>
#include <optional>

#include "support/io/FileSystem.h"
#include "support/io/IoErrors.h"

namespace engine {

namespace {
struct DataDirectoryState {
    std::string overridePath;
    std::optional<std::string> path;  // located and created; empty until then
};

DataDirectoryState& State() {
    static DataDirectoryState state;
    return state;
}

// Private to the user: the directory holds the device's id and the save file.
constexpr mode_t DATA_DIRECTORY_MODE = 0700;
}  // namespace

std::string DataDirectory::Locate(std::string_view overridePath, const char* xdgDataHome, const char* home) {
    if (!overridePath.empty()) return std::string(overridePath);
    const std::string folder(APPLICATION_FOLDER);
    if (xdgDataHome && xdgDataHome[0] == '/') return std::string(xdgDataHome) + "/" + folder;
    if (home && home[0] != '\0') return std::string(home) + "/.local/share/" + folder;
    throw support::IoError(
        "cannot locate the data directory: neither XDG_DATA_HOME (absolute) nor HOME is set; pass "
        "--data-dir");
}

const std::string& DataDirectory::Path() {
    auto& state = State();
    // The path is stored only after its directory was created, so a throw leaves it empty and the
    // next call starts over.
    if (!state.path) {
        std::string located = Locate(state.overridePath, std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
        support::FileSystem::CreateDirectories(located, DATA_DIRECTORY_MODE);
        state.path = std::move(located);
    }
    return *state.path;
}

void DataDirectory::SetOverride(std::string path) {
    auto& state = State();
    state.overridePath = std::move(path);
    // Destroys the cached string, so a reference obtained from an earlier Path() must not be used
    // after this.
    state.path.reset();
}

}  // namespace engine
