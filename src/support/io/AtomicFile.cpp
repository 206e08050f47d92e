#include "support/io/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <span>

#include "support/io/FileStream.h"
#include "support/io/FileSystem.h"
#include "support/io/IoErrors.h"

namespace support {
namespace {

// A name WriteFileAtomically gives its temporaries: "<name>.tmp-<digits>".
bool IsTemporaryName(std::string_view name) {
    const auto at = name.rfind(TEMPORARY_INFIX);
    if (at == std::string_view::npos || at == 0) return false;
    const std::string_view digits = name.substr(at + TEMPORARY_INFIX.size());
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

// Created new and locked before a byte is written, so that a sweep never takes it for a leftover.
std::unique_ptr<FileStream> CreateLockedTemporary(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw IoError::FromErrno("cannot open '" + path + "'", errno);
    auto file = FileStream::Adopt(fd, path, FileStream::Mode::CreateTruncate);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) throw IoError::FromErrno("cannot lock '" + path + "'", errno);
    return file;
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view content) {
    const std::string temporary = path + std::string(TEMPORARY_INFIX) + FileSystem::RandomFileName();
    try {
        auto file = CreateLockedTemporary(temporary);
        file->Write(std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()));
        file->Flush();
        FileSystem::Move(temporary, path);
        file->Close();
    } catch (const IoError& error) {
        try {
            FileSystem::Delete(temporary);
        } catch (const IoError&) {
            // The first failure is the one worth reporting; a leftover is swept at the next start.
        }
        throw IoError("cannot write '" + path + "': " + error.what(), error.Code(), error.Errno());
    }
}

std::vector<std::string> RemoveStaleTemporaries(const std::string& directory) {
    std::vector<std::string> removed;
    DIR* folder = ::opendir(directory.c_str());
    if (!folder) return removed;
    while (const dirent* entry = ::readdir(folder)) {
        if (!IsTemporaryName(entry->d_name)) continue;
        const std::string path = directory + "/" + entry->d_name;
        // Regular files only, and never through a link.
        const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        const bool stale =
            ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        if (stale && ::unlink(path.c_str()) == 0) removed.push_back(path);
        ::close(fd);
    }
    ::closedir(folder);
    return removed;
}

}  // namespace support
