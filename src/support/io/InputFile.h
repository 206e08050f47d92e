#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "support/io/FileStream.h"
#include "support/io/IoErrors.h"

namespace support {

// What a reader expects to open: the name its errors use ("preferences file", "save file") and the
// most bytes such a file may hold, well above any real one.
struct InputKind {
    std::string_view name;
    std::uint64_t maxBytes;
};

// The one way to open a file that comes from outside the program (the player's data directory,
// shipped resources, a content author's inputs), so that no reader can be made to hang or to
// exhaust memory by what lies at the path:
//  - only a regular file is read (symbolic links are followed to what they name). It is opened
//    without blocking and checked with fstat on the descriptor, so a FIFO, a device (/dev/zero), a
//    socket or a directory is refused at once, before any byte is read;
//  - a file over kind.maxBytes is refused before reading, and a file that grows past it while
//    being read is refused too, so memory stays bounded by the limit.
// Failures throw IoError: a path that cannot be opened gives FromErrno's error (Errno() ENOENT for
// a missing file) naming the kind and the path; a file that is no regular file or too large gives
// InputFileError, whose message names the kind, the path and what it is ("preferences file
// '/d/preferences.json' is a FIFO, not a regular file").
class InputFileError : public IoError {
public:
    using IoError::IoError;
};

// The opened file, positioned at 0, for readers that stream (the caller owns it). Its length was
// at most kind.maxBytes when opened; a stream reader that must not go past the limit counts itself.
std::unique_ptr<FileStream> OpenInputFile(const std::string& path, const InputKind& kind);

// The whole content of the file, at most kind.maxBytes bytes.
std::vector<std::uint8_t> ReadInputFile(const std::string& path, const InputKind& kind);
std::string ReadInputText(const std::string& path, const InputKind& kind);

}  // namespace support
