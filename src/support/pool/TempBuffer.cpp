/*
 * Serves scratch bytes from a fixed ring of vectors held in one static object. Both forms of Get
 * step the ring through Advance, while Cleanup and ReleaseLarge work on the buffers without moving
 * it.
 */
#include "support/pool/TempBuffer.h"

#include <algorithm>
#include <array>
#include <vector>

namespace support {

namespace {
struct Ring {
    std::array<std::vector<std::uint8_t>, TempBuffer::RING_SIZE> buffers;
    std::size_t next = 0;

    Ring() { Reset(); }

    void Reset() {
        // Swapping in a new vector frees the old storage, which also makes earlier spans dangle.
        for (auto& buffer : buffers) std::vector<std::uint8_t>(TempBuffer::INITIAL_SIZE, 0).swap(buffer);
        next = 0;
    }

    std::vector<std::uint8_t>& Advance() {
        auto& buffer = buffers[next];
        // The index wraps, so calls receive buffers 0, 1, 2 and then 0 again.
        next = (next + 1) % TempBuffer::RING_SIZE;
        return buffer;
    }
};

Ring& TheRing() {
    static Ring ring;
    return ring;
}
}  // namespace

std::span<std::uint8_t> TempBuffer::Get(std::size_t size) {
    auto& buffer = TheRing().Advance();
    // Asking for 600 bytes grows a 512-byte buffer to 600; a later request for 100 that lands on
    // it gets all 600.
    if (buffer.size() < size) buffer.resize(size);
    stats_max_buf = std::max(stats_max_buf, buffer.size());
    return buffer;
}

std::span<std::uint8_t> TempBuffer::Get() {
    return TheRing().Advance();
}

void TempBuffer::Cleanup() {
    for (auto& buffer : TheRing().buffers) std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
}

void TempBuffer::ReleaseLarge(std::size_t keepAtMost) {
    for (auto& buffer : TheRing().buffers) {
        if (buffer.size() <= keepAtMost) continue;
        // A fresh vector: assign or resize would keep the large allocation.
        std::vector<std::uint8_t>(INITIAL_SIZE, 0).swap(buffer);
    }
}

std::size_t TempBuffer::HeldBytes() {
    std::size_t held = 0;
    // Counts capacity, not size, since a vector may hold more memory than its length shows.
    for (const auto& buffer : TheRing().buffers) held += buffer.capacity();
    return held;
}

void TempBuffer::Reset() {
    TheRing().Reset();
    stats_max_buf = 0;
}

}  // namespace support
