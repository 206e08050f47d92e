#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "support/io/Stream.h"

namespace support {

// A seekable stream over bytes in memory, in one of two modes:
//  - owned: the stream keeps its bytes in a vector that grows on writes (the default);
//  - attached: the stream works inside caller memory of fixed capacity, which must outlive the
//    stream (or the next Attach); a write past the capacity throws NotSupportedError. Attaching lets
//    scratch buffers from a pool serve as streams without copying or allocating.
class MemoryStream final : public Stream {
public:
    MemoryStream() = default;
    // Owned, holding bytes, position 0.
    explicit MemoryStream(std::vector<std::uint8_t> bytes);
    // Attached to memory holding `length` valid bytes, position 0.
    MemoryStream(std::span<std::uint8_t> memory, std::size_t length, bool writable = true);
    // Attached, read-only, over constant bytes.
    explicit MemoryStream(std::span<const std::uint8_t> bytes);

    MemoryStream(const MemoryStream&) = delete;
    MemoryStream& operator=(const MemoryStream&) = delete;
    MemoryStream(MemoryStream&&) noexcept = default;
    MemoryStream& operator=(MemoryStream&&) noexcept = default;

    // Rebinds to caller memory as the constructor of the same arguments does; position 0.
    void Attach(std::span<std::uint8_t> memory, std::size_t length, bool writable = true);
    void Attach(std::span<const std::uint8_t> bytes);
    // Back to owned mode with a copy of bytes; position 0.
    void Assign(std::span<const std::uint8_t> bytes);

    bool CanRead() const override { return !_closed; }
    bool CanWrite() const override { return !_closed && _writable; }
    bool CanSeek() const override { return !_closed; }

    std::size_t Read(std::span<std::uint8_t> buffer) override;
    void Write(std::span<const std::uint8_t> data) override;
    // Inline: readers that decode Data() in place move the position once per value.
    std::int64_t Position() const override {
        ThrowIfClosed();
        return static_cast<std::int64_t>(_position);
    }
    void SetPosition(std::int64_t position) override {
        ThrowIfClosed();
        if (position < 0) [[unlikely]]
            ThrowNegativePosition(position);
        _position = static_cast<std::size_t>(position);
    }
    std::int64_t Length() const override;
    void SetLength(std::int64_t length) override;
    void Close() override;

    // The valid bytes, from 0 to Length(). Invalidated by writes that grow an owned stream.
    std::span<const std::uint8_t> Data() const { return {Bytes(), _length}; }
    // The whole memory behind the stream, past Length() up to its capacity.
    std::span<std::uint8_t> Buffer();
    std::size_t Capacity() const;
    std::vector<std::uint8_t> ToVector() const { return {Data().begin(), Data().end()}; }

private:
    const std::uint8_t* Bytes() const { return _attached ? _external : _owned.data(); }
    std::uint8_t* MutableBytes();
    void EnsureCapacity(std::size_t capacity);
    void ThrowIfClosed() const {
        if (_closed) [[unlikely]]
            ThrowClosed();
    }
    [[noreturn]] static void ThrowClosed();
    [[noreturn]] static void ThrowNegativePosition(std::int64_t position);

    std::vector<std::uint8_t> _owned;
    std::uint8_t* _external = nullptr;
    std::size_t _externalCapacity = 0;
    std::size_t _length = 0;
    std::size_t _position = 0;
    bool _attached = false;
    bool _writable = true;
    bool _closed = false;
};

}  // namespace support
