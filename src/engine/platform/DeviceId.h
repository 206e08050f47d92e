#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The device's unique identifier text: 64 lowercase hexadecimal digits, the same for one machine and
// one user across runs, different between users of one machine, and never revealing the machine's id.
// The save file's password is derived from it, so its recipe must never change:
//   SHA-256 of  "driftwood" + "\n" + <machine id> + "\n" + <user id in decimal>
// where the machine id is the first line of the first readable machine-id file that holds 32
// hexadecimal digits. Without one, a random 32-digit id is generated once and kept in the data
// directory as KEPT_ID_FILE, and takes the machine id's place in the recipe.
class DeviceId {
public:
    static constexpr std::string_view APPLICATION_ID = "driftwood";
    static constexpr std::string_view KEPT_ID_FILE = "device-id";

    struct Sources {
        std::vector<std::string> machineIdPaths;  // tried in order
        std::string dataDirectory;                // holds KEPT_ID_FILE when no machine id is found
        std::uint32_t userId = 0;
    };

    // The system's sources: /etc/machine-id, then /var/lib/dbus/machine-id; DataDirectory::Path();
    // the real user id. Throws support::IoError when the data directory cannot be made.
    static Sources SystemSources();

    // The identifier for these sources. When the id must be kept and the kept file is unreadable or
    // malformed, a new one replaces it (logged, since the device id then changes); when it cannot be
    // written, the id holds for this call only (logged). Throws only for memory or hashing failures.
    static std::string Compute(const Sources& sources);

    // The identifier of this process's machine and user, computed on first use and then kept for the
    // process's life. Throws support::IoError when the data directory cannot be made.
    static const std::string& Current();
};

}  // namespace engine
