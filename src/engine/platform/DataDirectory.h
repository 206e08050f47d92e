#pragma once

#include <string>
#include <string_view>

namespace engine {

// The application's persistent data directory, where the preferences file, the save file and the
// device's kept id live: the explicit override (the game's --data-dir) when one is set, else
// $XDG_DATA_HOME/driftwood, else $HOME/.local/share/driftwood. A phone build passes its per-app
// preference path (SDL's) as the override. Main thread only.
class DataDirectory {
public:
    static constexpr std::string_view APPLICATION_FOLDER = "driftwood";

    // Where the directory lies for these inputs, without touching the disk: overridePath when it is
    // not empty; xdgDataHome + "/driftwood" when that is an absolute path (a relative or empty one
    // is ignored, as the XDG convention asks); home + "/.local/share/driftwood" when home is not empty.
    // Either environment value may be null. Throws support::IoError when neither gives a place.
    static std::string Locate(std::string_view overridePath, const char* xdgDataHome, const char* home);

    // The directory for this process, from the override or the environment, created (mode 0700, with
    // its parents) on the first call and after every SetOverride. Throws support::IoError naming the
    // path when it cannot be located or created; a later call tries again.
    static const std::string& Path();

    // Uses path instead of the environment from the next Path() on; an empty path returns to the
    // environment. Touches nothing on disk by itself.
    static void SetOverride(std::string path);
};

}  // namespace engine
