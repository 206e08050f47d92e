#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace support {

// A ring of three scratch byte buffers, so that frequent operations (reading bundle entries) need no
// allocation in steady state. Each Get hands out the next buffer of the ring, so a buffer is reused
// by the third Get after the one that gave it: at most three may be in use at once. Buffers start at
// INITIAL_SIZE bytes, grow only when a larger size is asked and shrink only by ReleaseLarge. Process-wide,
// main thread only.
class TempBuffer {
public:
    static constexpr std::size_t RING_SIZE = 3;
    static constexpr std::size_t INITIAL_SIZE = 512;

    // The largest buffer length a sized Get has handed out.
    static inline std::size_t stats_max_buf = 0;

    // The next buffer, grown first to exactly size bytes when shorter (its bytes kept, new bytes 0);
    // it may be longer than size and holds whatever its last user left. Valid until the third Get
    // after this one, or Reset. Growing throws std::bad_alloc when memory runs out.
    static std::span<std::uint8_t> Get(std::size_t size);
    // The next buffer as it is.
    static std::span<std::uint8_t> Get();
    // Zero-fills the three buffers, keeping their sizes and the ring's place.
    static void Cleanup();
    // Gives back the memory of every buffer longer than keepAtMost bytes: it becomes a zeroed
    // INITIAL_SIZE buffer again, so that one large use does not pin its size for the process's life.
    // The ring keeps its place. Spans handed out from such a buffer are invalid afterwards.
    static void ReleaseLarge(std::size_t keepAtMost);
    // Bytes held by the three buffers together.
    static std::size_t HeldBytes();
    // Back to the state at start: three zeroed INITIAL_SIZE buffers, the ring at its first buffer,
    // stats_max_buf 0. Called between worlds; spans handed out before are invalid afterwards.
    static void Reset();
};

}  // namespace support
