/*
 * Builds byte-sized and exact transfers on the virtual Read and Write.
 */
#include "support/io/Stream.h"

#include "support/io/IoErrors.h"

namespace support {

int Stream::ReadByte() {
    std::uint8_t value = 0;
    // A byte 0xFF answers 255, distinct from -1.
    return Read({&value, 1}) == 1 ? value : -1;
}

void Stream::WriteByte(std::uint8_t value) {
    Write({&value, 1});
}

void Stream::ReadExactly(std::span<std::uint8_t> buffer) {
    std::size_t done = 0;
    while (done < buffer.size()) {
        const std::size_t got = Read(buffer.subspan(done));
        // Bytes already read stay consumed.
        if (got == 0) throw EndOfStreamError(buffer.size(), done);
        done += got;
    }
}

}  // namespace support
