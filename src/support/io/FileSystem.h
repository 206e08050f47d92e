#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>

#include "support/io/FileStream.h"

namespace support {

// The file-system operations the engine and the save-file layer need, over POSIX calls. Every
// failure throws IoError whose message names the path and the system's reason, and whose
// Code() marks a full disk (ENOSPC) or an exhausted quota (EDQUOT) so that callers can tell them apart.
// Main thread or not: these keep no state of their own.
class FileSystem {
public:
    // True when something (file, directory, link target) exists at path and this process can see it;
    // any failure to look (a missing parent, no permission) answers false. Never throws.
    static bool Exists(const std::string& path);

    // Opens an existing file for reading; the caller owns the stream. Throws IoError naming the path.
    static std::unique_ptr<FileStream> OpenRead(const std::string& path);
    // Creates the file, or empties it when it exists, for writing; the caller owns the stream.
    // Throws IoError naming the path. Bytes are durable only after the stream's Flush.
    static std::unique_ptr<FileStream> CreateOrTruncate(const std::string& path);

    // The whole content of a file. Throws IoError naming the path.
    static std::string ReadAll(const std::string& path);

    // Renames from to to, replacing what is at to, in one step: a reader sees the old or the new file,
    // never neither. Both must lie on one file system. The change is durable when this returns (the
    // directory of to is synced). Throws IoError naming both paths.
    static void Move(const std::string& from, const std::string& to);

    // Removes a file; a path where nothing exists is not an error. Throws IoError naming the path for
    // any other failure (a directory, no permission).
    static void Delete(const std::string& path);

    // Creates the directory and every missing parent with the given mode (less the umask); an
    // existing directory is fine. Throws IoError naming the path that could not be made (for
    // instance a regular file in the way).
    static void CreateDirectories(const std::string& path, mode_t mode = 0777);

    // Pushes a directory's entries (renames, new files) to the storage device. Throws IoError naming it.
    static void SyncDirectory(const std::string& directory);
    // How many directory syncs have succeeded in this process (Move makes one): a platform that keeps
    // files apart from the storage the game sees (the browser) copies them over when it grows.
    static std::uint64_t DirectorySyncs();

    // A fresh random decimal number text, for temporary file names ("8021467345298174553").
    // Drawn from the system's entropy source, not from the engine's repeatable generator, so that two
    // processes never pick the same names.
    static std::string RandomFileName();

    // The directory part of a path: "a/b" for "a/b/c", "." for "c", "/" for "/c".
    static std::string DirectoryOf(const std::string& path);
};

}  // namespace support
