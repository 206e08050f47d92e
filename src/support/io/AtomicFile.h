#pragma once

#include <string>
#include <string_view>

namespace support {

// Replaces the file at path with content so that a crash at any moment leaves either the old file or
// the complete new one, never a part of either: the bytes go to a temporary file in the same
// directory (path + ".tmp-" + a random number), which is synced, renamed over path, and the directory
// synced. When this returns the new content is durable. On failure it throws IoError naming
// the path (Code() tells a full disk), leaves the old file as it was and removes the temporary file.
// A crash while writing can leave the temporary file behind.
void WriteFileAtomically(const std::string& path, std::string_view content);

}  // namespace support
