/*
 * Wraps POSIX path calls and turns their failures into IoError. File contents go through
 * FileStream, while renames are followed by a sync of the target's directory, which also advances
 * a process-wide count. To replace a file durably, a writer flushes the new file's stream first
 * and then calls Move, since Move syncs only the directory entry.
 */
#include "support/io/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <random>

#include "support/io/IoErrors.h"

namespace support {

namespace {
// Main thread only, like the game's writers.
std::uint64_t& SyncCount() {
    static std::uint64_t count = 0;
    return count;
}

bool IsDirectory(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void MakeOneDirectory(const std::string& path, mode_t mode) {
    if (::mkdir(path.c_str(), mode) == 0) return;
    // Saved because the stat inside IsDirectory may overwrite errno.
    const int error = errno;
    // Trying mkdir first and checking afterwards tolerates another process creating the same
    // directory in between. A link to a directory passes too, as stat follows links.
    if (error == EEXIST && IsDirectory(path)) return;
    // Reported as ENOTDIR, since "exists" would not tell the caller that something other than a
    // directory is in the way.
    if (error == EEXIST) throw IoError::FromErrno("cannot create directory '" + path + "'", ENOTDIR);
    throw IoError::FromErrno("cannot create directory '" + path + "'", error);
}
}  // namespace

bool FileSystem::Exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

std::unique_ptr<FileStream> FileSystem::OpenRead(const std::string& path) {
    return std::make_unique<FileStream>(path, FileStream::Mode::Read);
}

std::unique_ptr<FileStream> FileSystem::CreateOrTruncate(const std::string& path) {
    return std::make_unique<FileStream>(path, FileStream::Mode::CreateTruncate);
}

std::string FileSystem::ReadAll(const std::string& path) {
    FileStream file(path, FileStream::Mode::Read);
    std::string content;
    std::array<std::uint8_t, 16384> chunk{};
    while (const std::size_t got = file.Read(chunk)) content.append(chunk.begin(), chunk.begin() + got);
    file.Close();
    return content;
}

void FileSystem::Move(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0)
        throw IoError::FromErrno("cannot move '" + from + "' to '" + to + "'", errno);
    // If this sync throws, the rename has already happened.
    SyncDirectory(DirectoryOf(to));
}

void FileSystem::Delete(const std::string& path) {
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return;
    throw IoError::FromErrno("cannot delete '" + path + "'", errno);
}

void FileSystem::CreateDirectories(const std::string& path, mode_t mode) {
    if (path.empty()) throw IoError("cannot create a directory with an empty path");
    // Each prefix up to a separator, then the whole path; "//" and a leading "/" give empty steps.
    for (std::size_t at = path.find('/', 1); at != std::string::npos; at = path.find('/', at + 1)) {
        // For "/a//b/" this makes "/a", skips the empty step at the second slash, then makes
        // "/a//b"; the trailing slash leaves nothing for the last line.
        if (path[at - 1] != '/') MakeOneDirectory(path.substr(0, at), mode);
    }
    if (path.back() != '/') MakeOneDirectory(path, mode);
}

void FileSystem::SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw IoError::FromErrno("cannot open directory '" + directory + "'", errno);
    const int synced = ::fsync(fd);
    // Kept before close, which may change errno.
    const int error = errno;
    ::close(fd);
    if (synced != 0) throw IoError::FromErrno("cannot sync directory '" + directory + "'", error);
    ++SyncCount();
}

std::uint64_t FileSystem::DirectorySyncs() {
    return SyncCount();
}

std::string FileSystem::RandomFileName() {
    std::random_device entropy;
    // Widened before the shift, because shifting a 32-bit value by 32 is undefined. The text is
    // not padded, so its length varies up to 20 digits.
    const std::uint64_t number = (std::uint64_t{entropy()} << 32) | entropy();
    return std::to_string(number);
}

std::string FileSystem::DirectoryOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    // The general case below would give an empty string for "/c".
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

}  // namespace support
