#include "engine/platform/DeviceId.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <optional>
#include <stdexcept>

#include "engine/platform/DataDirectory.h"
#include "support/crypto/Crypto.h"
#include "support/io/AtomicFile.h"
#include "support/io/FileSystem.h"
#include "support/io/InputFile.h"
#include "support/io/IoErrors.h"
#include "support/log/PlatformLog.h"

namespace engine {

namespace {
constexpr std::size_t ID_DIGITS = 32;
// An id file holds one short line; anything much longer is not one.
constexpr std::uint64_t MAX_ID_FILE_BYTES = 4096;

// Writes the high half of each byte first, so the byte 0x3F becomes "3f".
std::string Hex(const unsigned char* bytes, std::size_t count) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        text += DIGITS[bytes[i] >> 4];
        text += DIGITS[bytes[i] & 0x0F];
    }
    return text;
}

std::string Sha256Hex(std::string_view text) {
    const auto digest = support::crypto::Sha256(text);
    return Hex(digest.data(), digest.size());
}

std::string RandomHexId() {
    std::array<std::uint8_t, ID_DIGITS / 2> bytes{};
    support::crypto::RandomBytes(bytes);
    return Hex(bytes.data(), bytes.size());
}

// The first line without surrounding blanks, when it is an id of 32 hexadecimal digits.
std::optional<std::string> IdInText(std::string_view text) {
    // Without a newline, find answers npos and substr keeps the whole text.
    text = text.substr(0, text.find('\n'));
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    const bool hex = std::all_of(text.begin(), text.end(),
                                 [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    // all_of is true for empty text, so the length test is what rejects a blank line. Letter case
    // is kept, and it matters because the text is hashed as it stands.
    if (text.size() != ID_DIGITS || !hex) return std::nullopt;
    return std::string(text);
}

// A file that is absent or holds no valid id is passed over silently; a read error is logged, and
// the next path still gets its turn.
std::optional<std::string> MachineId(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        if (!support::FileSystem::Exists(path)) continue;
        try {
            if (auto id = IdInText(support::ReadInputText(path, {"machine id file", MAX_ID_FILE_BYTES})))
                return id;
        } catch (const support::IoError& error) {
            support::PlatformLog::Warning(std::string("Device id: skipping machine id file: ") +
                                          error.what());
        }
    }
    return std::nullopt;
}

std::string KeptId(const std::string& dataDirectory) {
    const std::string path = dataDirectory + "/" + std::string(DeviceId::KEPT_ID_FILE);
    try {
        if (auto id = IdInText(support::ReadInputText(path, {"device id file", MAX_ID_FILE_BYTES})))
            return *id;
        support::PlatformLog::Error("Device id file '" + path + "' holds no id of " +
                                    std::to_string(ID_DIGITS) +
                                    " hexadecimal digits; replacing it, so this device's id changes");
    } catch (const support::IoError& error) {
        // ENOENT just means no id has been kept yet, so a new one is made without logging an
        // error.
        if (error.Errno() != ENOENT)
            support::PlatformLog::Error(std::string("Device id file cannot be read (") + error.what() +
                                        "); replacing it, so this device's id changes");
    }
    std::string id = RandomHexId();
    try {
        support::WriteFileAtomically(path, id + "\n");
    } catch (const support::IoError& error) {
        support::PlatformLog::Error(std::string("Device id could not be kept (") + error.what() +
                                    "); the id holds for this run only");
    }
    return id;
}
}  // namespace

DeviceId::Sources DeviceId::SystemSources() {
    // Path() creates the data directory here, even when a machine id then makes the kept file
    // unnecessary.
    return Sources{{"/etc/machine-id", "/var/lib/dbus/machine-id"},
                   DataDirectory::Path(),
                   static_cast<std::uint32_t>(::getuid())};
}

std::string DeviceId::Compute(const Sources& sources) {
    const std::optional<std::string> machineId = MachineId(sources.machineIdPaths);
    // KeptId runs only without a machine id; otherwise the kept file is neither read nor written.
    const std::string id = machineId ? *machineId : KeptId(sources.dataDirectory);
    return Sha256Hex(std::string(APPLICATION_ID) + "\n" + id + "\n" + std::to_string(sources.userId));
}

const std::string& DeviceId::Current() {
    // If this throws, the static stays uninitialised and the next call tries again.
    static const std::string current = Compute(SystemSources());
    return current;
}

}  // namespace engine
