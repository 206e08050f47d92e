#pragma once

#include <string>

namespace metagen {

// An advisory lock (flock) on the temporary file of one save, held from the file's creation until
// this object is destroyed, so that writers in other processes can tell a file being written from
// a leftover of a crashed write: the lock dies with its process. The lock is on a descriptor of its
// own, so closing the stream that writes the file does not release it.
class TemporaryFileLock {
public:
    // Creates the file at path (empty, mode 0600; emptied when it exists) and locks it. Should a
    // clean-up remove it between the creation and the lock, it is made again. Throws
    // support::IoError naming the path.
    explicit TemporaryFileLock(const std::string& path);
    ~TemporaryFileLock();

    TemporaryFileLock(const TemporaryFileLock&) = delete;
    TemporaryFileLock& operator=(const TemporaryFileLock&) = delete;

    // Removes the file at path when it is a regular file that no live writer holds; answers whether
    // it did. Never blocks and never throws: a file it cannot open or lock is left alone.
    static bool RemoveIfAbandoned(const std::string& path);

private:
    int _fd = -1;
};

}  // namespace metagen
