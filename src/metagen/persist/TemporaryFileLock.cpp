/*
 * Pairs an exclusive flock with a check that the path still leads to the locked file, because
 * flock holds the open file and not its name. The constructor waits for the lock and starts over
 * when the name was lost; the clean-up tries once without waiting and unlinks while it still holds
 * the lock.
 */
#include "metagen/persist/TemporaryFileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "support/io/IoErrors.h"

namespace metagen {

namespace {

constexpr int CREATE_ATTEMPTS = 8;

// True when path still names the file open at fd.
bool StillNamed(int fd, const std::string& path) {
    // Device and inode together identify a file, so a path that was removed or created anew does
    // not match.
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev &&
           open.st_ino == named.st_ino;
}

}  // namespace

TemporaryFileLock::TemporaryFileLock(const std::string& path) {
    for (int attempt = 0; attempt < CREATE_ATTEMPTS; ++attempt) {
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) throw support::IoError::FromErrno("cannot create '" + path + "'", errno);
        int locked = 0;
        // A signal can interrupt the blocking wait, which is no failure, so the call is repeated.
        do locked = ::flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR);
        if (locked != 0) {
            // Kept before close, which may overwrite errno.
            const int error = errno;
            ::close(fd);
            throw support::IoError::FromErrno("cannot lock '" + path + "'", error);
        }
        // Another writer's clean-up may have taken the file in the moment before the lock.
        if (StillNamed(fd, path)) {
            _fd = fd;
            return;
        }
        ::close(fd);
    }
    throw support::IoError("cannot create '" + path + "': removed again and again while being created");
}

TemporaryFileLock::~TemporaryFileLock() {
    if (_fd >= 0) ::close(_fd);
}

bool TemporaryFileLock::RemoveIfAbandoned(const std::string& path) {
    // O_NONBLOCK keeps the open from waiting on a FIFO, and O_NOFOLLOW refuses a symbolic link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat info {};
    bool removed = false;
    // The name is checked after locking: a check made earlier could be outdated by the time of the
    // unlink.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        StillNamed(fd, path))
        removed = ::unlink(path.c_str()) == 0;
    ::close(fd);
    return removed;
}

}  // namespace metagen
