#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Where resource files come from: a folder on the desktop, the package's assets on a phone.
// Nothing but an implementation of this knows where resources live.
class FileSource {
public:
    virtual ~FileSource() = default;

    // The whole content of the file at `path` ('/'-separated, relative to the source's root, with
    // its extension), of at most maxBytes bytes. Answers nothing when nothing is at the path or the
    // path is not a safe resource path; raises support::IoError naming the file when something is
    // there but cannot be read: support::InputFileError when it is no regular file (a FIFO, a
    // device, a directory) or holds more than maxBytes, checked before reading.
    virtual std::optional<std::vector<std::uint8_t>> Read(std::string_view path,
                                                          std::uint64_t maxBytes) const = 0;
};

}  // namespace engine
