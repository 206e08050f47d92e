/*
 * Carries out the Stream operations as POSIX calls on one descriptor, which the object owns. The
 * mode fixed at construction decides whether Read and Write are allowed, and a descriptor of -1
 * marks a closed stream. The position is kept by the kernel and not cached here, so reads, writes
 * and seeks all move the same offset.
 */
#include "support/io/FileStream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "support/io/IoErrors.h"

namespace support {

namespace {
int OpenFlags(FileStream::Mode mode) {
    switch (mode) {
        case FileStream::Mode::Read:
            return O_RDONLY;
        case FileStream::Mode::CreateTruncate:
            return O_WRONLY | O_CREAT | O_TRUNC;
        case FileStream::Mode::ReadWrite:
            return O_RDWR;
        case FileStream::Mode::ReadWriteCreate:
            return O_RDWR | O_CREAT;
    }
    return O_RDONLY;
}
}  // namespace

FileStream::FileStream(const std::string& path, Mode mode) : _path(path), _mode(mode) {
    _fd = ::open(path.c_str(), OpenFlags(mode) | O_CLOEXEC, 0600);
    if (_fd < 0) throw IoError::FromErrno("cannot open '" + path + "'", errno);
}

FileStream::FileStream(int fd, std::string path, Mode mode) : _path(std::move(path)), _mode(mode), _fd(fd) {}

// The mode must match how fd was opened, because CanRead and CanWrite go by the mode alone.
std::unique_ptr<FileStream> FileStream::Adopt(int fd, std::string path, Mode mode) {
    try {
        return std::unique_ptr<FileStream>(new FileStream(fd, std::move(path), mode));
    } catch (...) {
        ::close(fd);
        throw;
    }
}

FileStream::~FileStream() {
    // A destructor must not throw, so a failing close goes unreported here; call Close first to
    // learn of it.
    if (_fd >= 0) ::close(_fd);
}

std::size_t FileStream::Read(std::span<std::uint8_t> buffer) {
    if (!CanRead()) throw NotSupportedError("FileStream '" + _path + "': not open for reading");
    for (;;) {
        const ssize_t got = ::read(_fd, buffer.data(), buffer.size());
        if (got >= 0) return static_cast<std::size_t>(got);
        // A signal that interrupts the call before any byte arrives is no failure, so the read is
        // tried again.
        if (errno != EINTR) throw IoError::FromErrno("cannot read '" + _path + "'", errno);
    }
}

void FileStream::Write(std::span<const std::uint8_t> data) {
    if (!CanWrite()) throw NotSupportedError("FileStream '" + _path + "': not open for writing");
    std::size_t done = 0;
    while (done < data.size()) {
        // The system may take only part of the data: if 4 of 10 bytes go out, the next pass sends
        // 6 from offset 4.
        const ssize_t put = ::write(_fd, data.data() + done, data.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            throw IoError::FromErrno("cannot write '" + _path + "'", errno);
        }
        done += static_cast<std::size_t>(put);
    }
}

std::int64_t FileStream::Position() const {
    const off_t at = ::lseek(Fd(), 0, SEEK_CUR);
    if (at < 0) throw IoError::FromErrno("cannot tell position in '" + _path + "'", errno);
    return at;
}

void FileStream::SetPosition(std::int64_t position) {
    if (position < 0) throw std::out_of_range("FileStream '" + _path + "': negative position");
    if (::lseek(Fd(), position, SEEK_SET) < 0)
        throw IoError::FromErrno("cannot seek in '" + _path + "'", errno);
}

std::int64_t FileStream::Length() const {
    struct stat info {};
    if (::fstat(Fd(), &info) != 0) throw IoError::FromErrno("cannot stat '" + _path + "'", errno);
    return info.st_size;
}

void FileStream::SetLength(std::int64_t length) {
    if (!CanWrite()) throw NotSupportedError("FileStream '" + _path + "': not open for writing");
    if (::ftruncate(_fd, length) != 0) throw IoError::FromErrno("cannot resize '" + _path + "'", errno);
    // ftruncate leaves the offset alone. Cutting to 40 bytes with the position at 100 moves it to
    // 40; otherwise the next write would leave a gap of zeros.
    if (Position() > length) SetPosition(length);
}

void FileStream::Flush() {
    if (CanWrite() && ::fsync(_fd) != 0) throw IoError::FromErrno("cannot flush '" + _path + "'", errno);
}

void FileStream::Close() {
    if (_fd < 0) return;
    const int fd = _fd;
    // Cleared before the close, so that even if that fails, neither the destructor nor a second
    // Close touches a descriptor number the system may have reused.
    _fd = -1;
    if (::close(fd) != 0) throw IoError::FromErrno("cannot close '" + _path + "'", errno);
}

int FileStream::Fd() const {
    if (_fd < 0) throw InvalidOperationError("FileStream '" + _path + "': the file is closed");
    return _fd;
}

}  // namespace support
