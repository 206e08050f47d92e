#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace support {

// What WriteFileAtomically puts between a file's name and a random number to name its temporary.
inline constexpr std::string_view TEMPORARY_INFIX = ".tmp-";

// Replaces the file at path with content so that a crash at any moment leaves either the old file or
// the complete new one, never a part of either: the bytes go to a new temporary file in the same
// directory (path + TEMPORARY_INFIX + a random number, mode 0600), locked (flock) while it is
// written, which is synced, renamed over path, and the directory synced. When this returns the new
// content is durable. On failure it throws IoError naming the path (Code() tells a full disk),
// leaves the old file as it was and removes the temporary file. A crash while writing can leave the
// temporary file behind, unlocked: RemoveStaleTemporaries takes it away.
void WriteFileAtomically(const std::string& path, std::string_view content);

// Deletes the temporaries WriteFileAtomically left in `directory` (regular files named
// "<name>.tmp-<digits>") whose lock can be taken, that is which no process is writing; answers
// their paths. Anything that cannot be looked at or deleted stays, without an error.
std::vector<std::string> RemoveStaleTemporaries(const std::string& directory);

}  // namespace support
