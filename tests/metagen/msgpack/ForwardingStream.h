#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "support/io/MemoryStream.h"

namespace testing_bytes {

// A seekable stream over bytes that is not a MemoryStream: readers take their stream path through
// it, with positions and offsets as telling as those of a MemoryStream over the same bytes.
class ForwardingStream final : public support::Stream {
public:
    explicit ForwardingStream(std::vector<std::uint8_t> bytes) : _inner(std::move(bytes)) {}
    bool CanRead() const override { return _inner.CanRead(); }
    bool CanWrite() const override { return _inner.CanWrite(); }
    bool CanSeek() const override { return _inner.CanSeek(); }
    std::size_t Read(std::span<std::uint8_t> buffer) override { return _inner.Read(buffer); }
    void Write(std::span<const std::uint8_t> data) override { _inner.Write(data); }
    std::int64_t Position() const override { return _inner.Position(); }
    void SetPosition(std::int64_t position) override { _inner.SetPosition(position); }
    std::int64_t Length() const override { return _inner.Length(); }
    void SetLength(std::int64_t length) override { _inner.SetLength(length); }

private:
    support::MemoryStream _inner;
};

}  // namespace testing_bytes
