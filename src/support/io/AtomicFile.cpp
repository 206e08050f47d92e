/*
 * Replaces a file by writing a temporary one in full and then moving it over the path, so a
 * failure while writing leaves the old content in place.
 */
#include "support/io/AtomicFile.h"

#include <cstdint>
#include <span>

#include "support/io/FileSystem.h"
#include "support/io/IoErrors.h"

namespace support {

void WriteFileAtomically(const std::string& path, std::string_view content) {
    // Sharing the target's directory keeps the move within one folder.
    const std::string temporary = path + ".tmp-" + FileSystem::RandomFileName();
    try {
        auto file = FileSystem::CreateOrTruncate(temporary);
        file->Write(std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
        file->Flush();
        file->Close();
        FileSystem::Move(temporary, path);
    } catch (const IoError& error) {
        // A failed cleanup is swallowed so that it cannot hide the original error.
        try {
            FileSystem::Delete(temporary);
        } catch (const IoError&) {
            // The first failure is the one worth reporting; a leftover temporary file is harmless.
        }
        throw IoError("cannot write '" + path + "': " + error.what(), error.Code(), error.Errno());
    }
}

}  // namespace support
