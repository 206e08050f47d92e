#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace metagen {

// memcpy of non-overlapping bytes, done in pieces of at most COPY_PIECE bytes. glibc serves larger
// copies with `rep movsb`, which some x86 processors (measured on AMD EPYC) run several times
// slower than a vector loop when the source was just written, as freshly decoded output is.
inline constexpr std::size_t COPY_PIECE = 2048;

inline void CopyInPieces(std::uint8_t* to, const std::uint8_t* from, std::size_t count) {
    for (std::size_t done = 0; done < count; done += COPY_PIECE) {
        std::memcpy(to + done, from + done, count - done < COPY_PIECE ? count - done : COPY_PIECE);
    }
}

}  // namespace metagen
