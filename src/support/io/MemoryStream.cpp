/*
 * Implements a stream over either its own vector or caller memory, with one flag choosing which
 * pointer and capacity the other methods use. Reads and writes share one position, and the valid
 * length is tracked apart from the capacity, so bytes past the length may be stale. Writing and
 * lengthening therefore first secure capacity, then zero any gap before the new end.
 */
#include "support/io/MemoryStream.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "support/io/IoErrors.h"

namespace support {

MemoryStream::MemoryStream(std::vector<std::uint8_t> bytes)
    : _owned(std::move(bytes)), _length(_owned.size()) {}

MemoryStream::MemoryStream(std::span<std::uint8_t> memory, std::size_t length, bool writable) {
    Attach(memory, length, writable);
}

MemoryStream::MemoryStream(std::span<const std::uint8_t> bytes) {
    Attach(bytes);
}

void MemoryStream::Attach(std::span<std::uint8_t> memory, std::size_t length, bool writable) {
    // Checked before any member changes, so a refused Attach leaves the stream as it was.
    if (length > memory.size())
        throw std::out_of_range("MemoryStream::Attach: length " + std::to_string(length) +
                                " exceeds the memory's " + std::to_string(memory.size()) + " bytes");
    _owned.clear();
    _external = memory.data();
    _externalCapacity = memory.size();
    _length = length;
    _position = 0;
    _attached = true;
    _writable = writable;
    // Rebinding also reopens a closed stream, so one object can be reused for many buffers.
    _closed = false;
}

void MemoryStream::Attach(std::span<const std::uint8_t> bytes) {
    // Read-only: the const is restored by CanWrite() being false, so nothing ever writes through it.
    Attach({const_cast<std::uint8_t*>(bytes.data()), bytes.size()}, bytes.size(), false);
}

void MemoryStream::Assign(std::span<const std::uint8_t> bytes) {
    // The bytes must not come from this stream's own vector, which assign overwrites.
    _owned.assign(bytes.begin(), bytes.end());
    _external = nullptr;
    _externalCapacity = 0;
    _length = bytes.size();
    _position = 0;
    _attached = false;
    _writable = true;
    _closed = false;
}

std::size_t MemoryStream::Read(std::span<std::uint8_t> buffer) {
    ThrowIfClosed();
    // The position may lie past the end; without this test the unsigned subtraction below would
    // wrap to a huge count.
    if (_position >= _length) return 0;
    const std::size_t count = std::min(buffer.size(), _length - _position);
    if (count) std::memcpy(buffer.data(), Bytes() + _position, count);
    _position += count;
    return count;
}

void MemoryStream::Write(std::span<const std::uint8_t> data) {
    ThrowIfClosed();
    if (!_writable) throw NotSupportedError("MemoryStream: the stream is read-only");
    if (data.empty()) return;
    const std::size_t end = _position + data.size();
    EnsureCapacity(end);
    // With length 4 and position 6, writing 2 bytes zeroes bytes 4 and 5 and makes the length 8.
    // Old content left there by an earlier SetLength must not reappear.
    if (_position > _length) std::memset(MutableBytes() + _length, 0, _position - _length);
    std::memcpy(MutableBytes() + _position, data.data(), data.size());
    _position = end;
    _length = std::max(_length, end);
}

std::int64_t MemoryStream::Length() const {
    ThrowIfClosed();
    return static_cast<std::int64_t>(_length);
}

void MemoryStream::SetLength(std::int64_t length) {
    ThrowIfClosed();
    if (length < 0) throw std::out_of_range("MemoryStream: negative length " + std::to_string(length));
    if (!_writable) throw NotSupportedError("MemoryStream: the stream is read-only");
    const auto newLength = static_cast<std::size_t>(length);
    // Does nothing when shrinking, so the memory is kept for later writes.
    EnsureCapacity(newLength);
    if (newLength > _length) std::memset(MutableBytes() + _length, 0, newLength - _length);
    _length = newLength;
    _position = std::min(_position, _length);
}

void MemoryStream::Close() {
    // Only the flag changes: the bytes stay, and Data() and Buffer() still reach them.
    _closed = true;
}

std::span<std::uint8_t> MemoryStream::Buffer() {
    if (_attached) return {_external, _externalCapacity};
    return {_owned.data(), _owned.size()};
}

std::size_t MemoryStream::Capacity() const {
    // The vector's size, not its capacity(), counts here, because only elements within the size
    // may be accessed.
    return _attached ? _externalCapacity : _owned.size();
}

std::uint8_t* MemoryStream::MutableBytes() {
    return _attached ? _external : _owned.data();
}

void MemoryStream::EnsureCapacity(std::size_t capacity) {
    if (capacity <= Capacity()) return;
    if (_attached)
        throw NotSupportedError("MemoryStream: " + std::to_string(capacity) + " bytes exceed the attached " +
                                std::to_string(_externalCapacity) + "-byte buffer");
    // Grow geometrically so that many small writes stay amortised O(1).
    _owned.resize(std::max(capacity, _owned.size() * 2));
}

void MemoryStream::ThrowClosed() {
    throw InvalidOperationError("MemoryStream: the stream is closed");
}

void MemoryStream::ThrowNegativePosition(std::int64_t position) {
    throw std::out_of_range("MemoryStream: negative position " + std::to_string(position));
}

}  // namespace support
