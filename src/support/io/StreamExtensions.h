#pragma once

#include <cstdint>
#include <exception>
#include <span>

#include "support/io/MemoryStream.h"
#include "support/io/Stream.h"

namespace support::Extensions {

// The size of the one buffer the generic CopyToEx copies through.
inline constexpr std::size_t COPY_BUFFER_SIZE = 8192;

// Copies from source's position until its Read answers 0, writing each piece to destination at its
// position; answers the count of bytes copied. Uses one buffer of COPY_BUFFER_SIZE bytes, smaller when
// source can seek and has less left. Errors of either stream propagate; the bytes written before
// stay written.
std::int64_t CopyToEx(Stream& source, Stream& destination);

// Writes source's bytes from its position to its end to destination in one write, then moves source
// to its end, as the generic form leaves it; answers the count.
std::int64_t CopyToEx(MemoryStream& source, Stream& destination);

// A seekable source: destination is lengthened (never shortened) to hold the rest of source after
// destination's position, then filled straight from source by reads until that is full or source
// ends, and its position moves past the bytes read; should source end early, destination's length
// is cut back to what was read (but not below its old length). Any other source takes the generic
// form. A read-only destination, or an attached one too small for the rest, throws NotSupportedError
// before any read.
std::int64_t CopyToEx(Stream& source, MemoryStream& destination);

// Memory to memory takes the one-write form.
std::int64_t CopyToEx(MemoryStream& source, MemoryStream& destination);

// The stream's content becomes exactly bytes[offset, offset + count), at position 0; an attached
// stream stays attached to its memory. Throws std::out_of_range naming the values when the range
// exceeds bytes, and NotSupportedError when an attached stream is too small. bytes must not lie in
// the stream's own memory.
void SetData(MemoryStream& stream, std::span<const std::uint8_t> bytes, std::size_t offset,
             std::size_t count);

// True when error is an IoError whose platform code's low 16 bits are a "disk full" code (0x70 or 0x27).
bool IsStorageFullException(const std::exception& error);

// Throws IoError "Pretending that storage is full!" with code 0x80070070 (and errno ENOSPC), to test
// the handling of a full storage.
[[noreturn]] void SimulateStorageFullException();

}  // namespace support::Extensions
