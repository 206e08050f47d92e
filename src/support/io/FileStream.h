#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "support/io/Stream.h"

namespace support {

// A seekable stream over a file, unbuffered: every Read and Write is one system call, so callers
// that move small pieces put a buffer of their own in front.
class FileStream final : public Stream {
public:
    enum class Mode {
        Read,             // an existing file, read-only
        CreateTruncate,   // created or emptied, write-only
        ReadWrite,        // an existing file, read and write
        ReadWriteCreate,  // created when missing, read and write
    };

    // Opens the file; throws IoError naming the path when it cannot. A file this creates is private
    // to the user (mode 0600 less the umask): saves and preferences must not be readable by others.
    FileStream(const std::string& path, Mode mode);
    // Takes over an open descriptor (closed with the stream, also when this throws), for callers
    // that open in a way of their own (see OpenInputFile); path is for messages only.
    static std::unique_ptr<FileStream> Adopt(int fd, std::string path, Mode mode);
    ~FileStream() override;

    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    bool CanRead() const override { return _fd >= 0 && _mode != Mode::CreateTruncate; }
    bool CanWrite() const override { return _fd >= 0 && _mode != Mode::Read; }
    bool CanSeek() const override { return _fd >= 0; }

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(std::span<const std::uint8_t> data) override;
    std::int64_t Position() const override;
    void SetPosition(std::int64_t position) override;
    std::int64_t Length() const override;
    void SetLength(std::int64_t length) override;
    // Pushes written bytes to the storage device (fsync), so that a rename after it is durable.
    void Flush() override;
    void Close() override;

    const std::string& Path() const { return _path; }

private:
    FileStream(int fd, std::string path, Mode mode);
    int Fd() const;

    std::string _path;
    Mode _mode;
    int _fd = -1;
};

}  // namespace support
