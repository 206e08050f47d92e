#include "engine/reflect/FolderFileSource.h"

#include <cerrno>
#include <fstream>
#include <iterator>

#include "engine/reflect/ResourcePath.h"
#include "support/io/IoErrors.h"

namespace engine {

std::optional<std::vector<std::uint8_t>> FolderFileSource::Read(std::string_view path) const {
    if (!IsSafeResourcePath(path)) return std::nullopt;
    const std::filesystem::path file = _root / std::filesystem::path(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw support::IoError::FromErrno("cannot open resource file " + file.string(), errno);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(stream)),
                                    std::istreambuf_iterator<char>());
    if (stream.bad()) throw support::IoError::FromErrno("cannot read resource file " + file.string(), errno);
    return bytes;
}

}  // namespace engine
