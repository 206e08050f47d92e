#include "engine/platform/DataDirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "support/io/AtomicFile.h"
#include "support/io/IoErrors.h"
#include "support/log/PlatformLog.h"

namespace engine {

DataDirectoryLock::DataDirectoryLock(const std::string& directory) {
    const std::string path = directory + "/" + std::string(FILE_NAME);
    _fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (_fd < 0) throw support::IoError::FromErrno("cannot open the lock file '" + path + "'", errno);
    if (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(_fd);
        _fd = -1;
        if (error == EWOULDBLOCK)
            throw DataDirectoryBusyError("the game is already running on the data directory " + directory +
                                         " (another process holds " + path + ")");
        throw support::IoError::FromErrno("cannot lock '" + path + "'", error);
    }
    for (const std::string& removed : support::RemoveStaleTemporaries(directory))
        support::PlatformLog::Info("Removed a temporary file an earlier run left: " + removed);
}

DataDirectoryLock::~DataDirectoryLock() {
    if (_fd >= 0) ::close(_fd);
}

}  // namespace engine
