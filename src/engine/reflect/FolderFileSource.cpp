#include "engine/reflect/FolderFileSource.h"

#include <sys/stat.h>

#include <cerrno>

#include "engine/reflect/ResourcePath.h"
#include "support/io/InputFile.h"
#include "support/io/IoErrors.h"

namespace engine {

std::optional<std::vector<std::uint8_t>> FolderFileSource::Read(std::string_view path,
                                                                std::uint64_t maxBytes) const {
    if (!IsSafeResourcePath(path)) return std::nullopt;
    const std::string file = (_root / std::filesystem::path(path)).string();
    // Only a path where nothing is counts as missing (a dangling link too); whatever else is there
    // goes to the opener, which refuses what is no regular file with an error naming it.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
    return support::ReadInputFile(file, {"resource file", maxBytes});
}

}  // namespace engine
