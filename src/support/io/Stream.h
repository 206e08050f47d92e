#pragma once

#include <cstdint>
#include <span>

namespace support {

// A byte stream with a position, in the manner the data framework reads and writes: a read
// answers fewer bytes than asked only at the end of the data, and 0 means the end.
//
// Operations a stream does not support (see CanRead, CanWrite, CanSeek) throw NotSupportedError.
// Operating on a closed stream throws InvalidOperationError. Failures of the medium throw IoError.
class Stream {
public:
    virtual ~Stream() = default;

    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual bool CanSeek() const = 0;

    // Reads up to buffer.size() bytes into buffer; answers the count read, 0 only at the end.
    // Never writes outside buffer.
    virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;
    // Writes all of data at the position, lengthening the stream as needed.
    virtual void Write(std::span<const std::uint8_t> data) = 0;

    // Byte offset from the start. Seekable streams only.
    virtual std::int64_t Position() const = 0;
    // Moves to an absolute position; a position past the end is allowed and reads as the end.
    virtual void SetPosition(std::int64_t position) = 0;
    virtual std::int64_t Length() const = 0;
    // Truncates or extends (with zero bytes); the position is kept, clamped to the new length.
    virtual void SetLength(std::int64_t length) = 0;

    virtual void Flush() {}
    // Releases the medium; later operations throw InvalidOperationError. Closing twice is harmless.
    virtual void Close() {}

    // The next byte, or -1 at the end.
    int ReadByte();
    void WriteByte(std::uint8_t value);
    // Reads exactly buffer.size() bytes or throws EndOfStreamError.
    void ReadExactly(std::span<std::uint8_t> buffer);
};

}  // namespace support
