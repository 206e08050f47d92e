/*
 * Makes a uniquely named directory on construction and deletes its whole tree on destruction.
 */
#include "app/autoplay/ScratchDirectory.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "support/io/IoErrors.h"

namespace app {

ScratchDirectory::ScratchDirectory() {
    std::error_code error;
    std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) base = "/tmp";
    std::string pattern = (base / "driftwood-autoplay-XXXXXX").string();
    // mkdtemp fills in the X's in place, so pattern holds the real path only after this call
    // succeeds.
    if (!::mkdtemp(pattern.data()))
        throw support::IoError::FromErrno("cannot make a scratch directory " + pattern, errno);
    _path = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

}  // namespace app
