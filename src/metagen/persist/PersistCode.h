#pragma once

#include <cstdint>
#include <string_view>

namespace metagen {

// The outcome of a save-file operation. The values are stored in logs and compared by callers.
enum class PersistCode : std::int32_t {
    OK = 0,
    // The document could not be serialized or deserialized, or encryption produced nothing.
    DATA_ERR = 1,
    // A file-system or cipher error was raised.
    IO_ERR = 2,
    // As IO_ERR, when the error is a storage-full error.
    IO_ERR_DISK_FULL = 3,
    // Reading: the save file does not exist.
    NO_FILE = 4,
    // Reserved for callers; the persister never answers it.
    NOT_READY = 5,
    // The password is empty.
    NO_SECRET = 6,
};

// The enumerator's name ("IO_ERR"); an undefined value gives "UNKNOWN".
std::string_view PersistCodeName(PersistCode code);

}  // namespace metagen
