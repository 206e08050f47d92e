/*
 * Replaces a file's content by writing a temporary file and moving it over the target only after
 * it is flushed and closed, so an I/O error before the move leaves the old content in place.
 */
#include "engine/platform/AtomicFile.h"

#include <cstdint>
#include <span>

#include "engine/platform/FileSystem.h"
#include "support/io/IoErrors.h"

namespace engine {

void WriteFileAtomically(const std::string& path, std::string_view content) {
    // Extending the full path keeps the temporary file in the target's own directory.
    const std::string temporary = path + ".tmp-" + FileSystem::RandomFileName();
    try {
        auto file = FileSystem::CreateOrTruncate(temporary);
        file->Write(std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
        file->Flush();
        file->Close();
        FileSystem::Move(temporary, path);
    } catch (const support::IoError& error) {
        try {
            FileSystem::Delete(temporary);
        } catch (const support::IoError&) {
            // The first failure is the one worth reporting; a leftover temporary file is harmless.
        }
        throw support::IoError("cannot write '" + path + "': " + error.what(), error.Code(), error.Errno());
    }
}

}  // namespace engine
