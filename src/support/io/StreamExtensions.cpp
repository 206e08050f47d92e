/*
 * Copies between streams, refills memory streams and recognises storage-full errors. The CopyToEx
 * overloads are chosen by the static types of the arguments: a memory source is written out in one
 * call, a memory destination is read into directly, and other pairs go through a temporary buffer.
 * Each copy starts at the current positions of both streams and returns the number of bytes moved.
 */
#include "support/io/StreamExtensions.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/io/IoErrors.h"

namespace support::Extensions {

namespace {
constexpr std::uint32_t CODE_MASK = 0xFFFFu;
constexpr std::uint32_t ERROR_DISK_FULL = 0x70;
constexpr std::uint32_t ERROR_HANDLE_DISK_FULL = 0x27;
constexpr std::uint32_t SIMULATED_STORAGE_FULL = 0x80070070u;

std::int64_t RemainingIn(const Stream& stream) {
    // A position past the end gives a negative difference, which counts as nothing left.
    return std::max<std::int64_t>(0, stream.Length() - stream.Position());
}

std::int64_t CopyFromMemory(MemoryStream& source, Stream& destination) {
    // Limited to the length, because subspan must not start past the end of the data.
    const auto position = static_cast<std::size_t>(std::min(source.Position(), source.Length()));
    const std::span<const std::uint8_t> rest = source.Data().subspan(position);
    destination.Write(rest);
    // Moved only after the write succeeded, so a write that throws leaves the source position
    // unchanged.
    source.SetPosition(source.Length());
    return static_cast<std::int64_t>(rest.size());
}
}  // namespace

std::int64_t CopyToEx(Stream& source, Stream& destination) {
    std::size_t bufferSize = COPY_BUFFER_SIZE;
    // At least one byte, so that a source whose length undercounts is still read to its end.
    if (source.CanSeek())
        bufferSize =
            static_cast<std::size_t>(std::clamp<std::int64_t>(RemainingIn(source), 1, COPY_BUFFER_SIZE));
    // A seekable source with 300 bytes left needs no more than a 300-byte buffer, provided that is
    // within COPY_BUFFER_SIZE.
    std::vector<std::uint8_t> buffer(bufferSize);
    std::int64_t total = 0;
    for (std::size_t got; (got = source.Read(buffer)) != 0;) {
        destination.Write(std::span<const std::uint8_t>(buffer).first(got));
        total += static_cast<std::int64_t>(got);
    }
    return total;
}

std::int64_t CopyToEx(MemoryStream& source, Stream& destination) {
    return CopyFromMemory(source, destination);
}

std::int64_t CopyToEx(MemoryStream& source, MemoryStream& destination) {
    return CopyFromMemory(source, destination);
}

std::int64_t CopyToEx(Stream& source, MemoryStream& destination) {
    // The cast picks the general overload; without it this function would call itself for ever.
    if (!source.CanSeek()) return CopyToEx(source, static_cast<Stream&>(destination));
    // The reads below go straight into the stream's memory, past its own write check.
    if (!destination.CanWrite())
        throw NotSupportedError("CopyToEx: the destination memory stream is read-only");
    const std::int64_t start = destination.Position();
    const std::int64_t oldLength = destination.Length();
    const std::int64_t end = start + RemainingIn(source);
    // Growing comes before Buffer() is taken, since it can move the memory. If attached memory is
    // too small, it throws here before any source byte is consumed.
    if (end > oldLength) destination.SetLength(end);

    const std::span<std::uint8_t> target =
        destination.Buffer().subspan(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    std::size_t filled = 0;
    while (filled < target.size()) {
        const std::size_t got = source.Read(target.subspan(filled));
        if (got == 0) break;
        filled += got;
    }
    const std::int64_t reached = start + static_cast<std::int64_t>(filled);
    // Takes back unused growth when the source ends early. With start 10, old length 12 and 20
    // bytes expected, the length grew to 30; if only 5 arrive it becomes 15, and if only 1 arrives
    // it returns to 12.
    if (reached < end && end > oldLength) destination.SetLength(std::max(reached, oldLength));
    // Filling the memory directly did not advance the position, so it is set here.
    destination.SetPosition(reached);
    return static_cast<std::int64_t>(filled);
}

void SetData(MemoryStream& stream, std::span<const std::uint8_t> bytes, std::size_t offset,
             std::size_t count) {
    // Compared by subtraction so that offset + count cannot overflow. Of 8 bytes, offset 6 with
    // count 3 is refused because 3 > 8 - 6.
    if (offset > bytes.size() || count > bytes.size() - offset)
        throw std::out_of_range("SetData: offset " + std::to_string(offset) + " and count " +
                                std::to_string(count) + " exceed the " + std::to_string(bytes.size()) +
                                " bytes given");
    // Emptying also clamps the position to 0, so the write starts at the front; the memory is kept
    // for reuse.
    stream.SetLength(0);
    stream.Write(bytes.subspan(offset, count));
    stream.SetPosition(0);
}

bool IsStorageFullException(const std::exception& error) {
    const auto* io = dynamic_cast<const IoError*>(&error);
    if (io == nullptr) return false;
    // Only the low 16 bits are compared, so 0x80070070 and a bare 0x70 both count as a full disk.
    // An IoError built without a code has 0 and does not match.
    const std::uint32_t code = io->Code() & CODE_MASK;
    return code == ERROR_DISK_FULL || code == ERROR_HANDLE_DISK_FULL;
}

void SimulateStorageFullException() {
    // Carries the code and errno of a real full disk, so IsStorageFullException answers true for
    // it.
    throw IoError("Pretending that storage is full!", SIMULATED_STORAGE_FULL, ENOSPC);
}

}  // namespace support::Extensions
