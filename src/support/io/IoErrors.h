#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace support {

// A failure of the medium under a stream or a file operation. `Code` is the platform error code in
// the 32-bit form the save-file layer inspects (0x80070000 | 0x70 for "disk full", 0x27 for
// "handle disk full", so that the storage-full test reads the same on every platform); `Errno` is the
// POSIX error number when there is one, else 0.
class IoError : public std::runtime_error {
public:
    IoError(const std::string& message, std::uint32_t code = 0, int errnoValue = 0)
        : std::runtime_error(message), _code(code), _errno(errnoValue) {}

    // Builds the error for a failed system call: "<what>: <strerror>", with the code derived from errno.
    static IoError FromErrno(const std::string& what, int errnoValue);

    std::uint32_t Code() const { return _code; }
    int Errno() const { return _errno; }

private:
    std::uint32_t _code;
    int _errno;
};

// A read that needed more bytes than the stream had.
class EndOfStreamError : public IoError {
public:
    EndOfStreamError(std::size_t wanted, std::size_t got);
};

// The stream cannot do this at all (a write to a read-only stream, a seek on a decoder).
class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The object is in a state where the call makes no sense (a closed stream, a decoder without input).
class InvalidOperationError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace support
