#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// Another process holds the data directory: what() says so in one line, naming it.
class DataDirectoryBusyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The one game process a data directory serves at a time: an advisory lock (flock) on FILE_NAME in
// the directory, held while this lives, which the game holds for the whole run. The kernel lets it
// go when the process ends in any way, a kill included, so a crash leaves nothing to clear. Taking
// it also removes the temporaries a killed run left behind (support::RemoveStaleTemporaries).
class DataDirectoryLock {
public:
    static constexpr std::string_view FILE_NAME = "driftwood.lock";

    // Takes the lock on directory/FILE_NAME (created, mode 0600, when missing). Throws
    // DataDirectoryBusyError when another process holds it, support::IoError naming the file when it
    // cannot be opened.
    explicit DataDirectoryLock(const std::string& directory);
    ~DataDirectoryLock();

    DataDirectoryLock(const DataDirectoryLock&) = delete;
    DataDirectoryLock& operator=(const DataDirectoryLock&) = delete;

private:
    int _fd = -1;
};

}  // namespace engine
