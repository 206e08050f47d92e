/*
 * Opens and reads files under a size limit, accepting only regular files. OpenInputFile does the
 * checks on the open descriptor, so what is checked is the same file that is later read.
 * ReadInputFile and ReadInputText share ReadWhole, which opens through OpenInputFile and then
 * enforces the limit again on the bytes that really arrive, since a file can grow after its size
 * was taken.
 */
#include "support/io/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "support/io/IoErrors.h"

namespace support {

namespace {

std::string Describe(const InputKind& kind, const std::string& path) {
    return std::string(kind.name) + " '" + path + "'";
}

const char* WhatIsAt(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a plain file";
}

// size is text, because the exact number is known at opening but not when a file outgrows the
// limit during reading.
std::string TooLarge(const InputKind& kind, const std::string& path, const std::string& size) {
    return Describe(kind, path) + " holds " + size + " bytes, more than the " +
           std::to_string(kind.maxBytes) + " such a file may have";
}

// Works for both a byte vector and a string, as each has contiguous one-byte elements and a
// resize.
template <class Bytes>
Bytes ReadWhole(const std::string& path, const InputKind& kind) {
    const std::unique_ptr<FileStream> file = OpenInputFile(path, kind);
    Bytes content;
    // The length is only a first guess at the buffer size; the loop goes on until Read answers 0.
    content.resize(static_cast<std::size_t>(file->Length()));
    std::size_t filled = 0;
    for (;;) {
        // One byte of room past the limit tells a file that grew beyond it while being read.
        if (filled == content.size()) {
            if (content.size() > kind.maxBytes) throw InputFileError(TooLarge(kind, path, "more than that"));
            // With a limit of 1000 and a 100-byte file, the first read can fill the buffer, which
            // then grows to min(1001, 4296) = 1001. The next read answers 0 and the result is cut
            // back to 100. Adding 4096 also gives an empty file room for the read that finds its
            // end.
            content.resize(std::min<std::uint64_t>(kind.maxBytes + 1, content.size() * 2 + 4096));
        }
        const std::size_t got =
            file->Read({reinterpret_cast<std::uint8_t*>(content.data()) + filled, content.size() - filled});
        if (got == 0) break;
        filled += got;
    }
    // The test in the loop runs only when the buffer is full; this one covers an end reached with
    // room left over.
    if (filled > kind.maxBytes) throw InputFileError(TooLarge(kind, path, "more than that"));
    content.resize(filled);
    file->Close();
    return content;
}

}  // namespace

std::unique_ptr<FileStream> OpenInputFile(const std::string& path, const InputKind& kind) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) throw IoError::FromErrno("cannot open " + Describe(kind, path), errno);
    // From here on the stream owns fd, so each throw below closes it. fd stays usable for the
    // calls that follow.
    auto file = FileStream::Adopt(fd, path, FileStream::Mode::Read);
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw IoError::FromErrno("cannot stat " + Describe(kind, path), errno);
    if (!S_ISREG(info.st_mode))
        throw InputFileError(Describe(kind, path) + " is " + WhatIsAt(info.st_mode) + ", not a regular file");
    if (static_cast<std::uint64_t>(info.st_size) > kind.maxBytes)
        throw InputFileError(TooLarge(kind, path, std::to_string(info.st_size)));
    // Reads of a regular file never block; the flag only mattered for the open.
    const int flags = ::fcntl(fd, F_GETFL);
    // Only O_NONBLOCK is taken out; the other status flags are written back as they were read.
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        throw IoError::FromErrno("cannot set up " + Describe(kind, path), errno);
    return file;
}

std::vector<std::uint8_t> ReadInputFile(const std::string& path, const InputKind& kind) {
    return ReadWhole<std::vector<std::uint8_t>>(path, kind);
}

std::string ReadInputText(const std::string& path, const InputKind& kind) {
    return ReadWhole<std::string>(path, kind);
}

}  // namespace support
