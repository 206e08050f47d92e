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
    // its extension). Answers nothing when there is no such file or the path is not a safe
    // resource path; raises support::IoError naming the file when it exists but cannot be read.
    virtual std::optional<std::vector<std::uint8_t>> Read(std::string_view path) const = 0;
};

}  // namespace engine
