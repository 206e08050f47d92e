/*
 * Computes reflected CRC-32 values over buffers, streams and integers. The Compute overloads run
 * bytes through a 32-bit register and end with FinalizeHash, while the AddHash overloads return
 * the raw register so that calls can be chained. The default polynomial goes through AddDefault,
 * which gives the bulk of a long buffer to the folding code where available and the rest to eight
 * lookup tables. Another polynomial gets a table built for the call and goes byte by byte.
 */
#include "metagen/hash/Crc32.h"

#include <algorithm>

#include "metagen/hash/Crc32Folding.h"

namespace metagen {
namespace {

using Table = std::array<std::uint32_t, 256>;

// The register shifts right, so the polynomial must be given in bit-reversed form. Entry 128 shows
// the steps: seven shifts bring its bit down to 1, and the eighth yields the polynomial itself.
constexpr Table MakeTable(std::uint32_t polynomial) {
    Table table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t entry = i;
        for (int bit = 0; bit < 8; ++bit) {
            entry = (entry & 1u) != 0 ? (entry >> 1) ^ polynomial : entry >> 1;
        }
        table[i] = entry;
    }
    return table;
}

// Slicing by 8: slice k advances a byte that still has k more bytes to pass through the register,
// so eight bytes cost eight lookups and no serial dependency between them. Slice 0 is the plain
// table, which keeps every result identical to the byte-at-a-time method.
using Slices = std::array<Table, 8>;

constexpr Slices MakeSlices() {
    Slices slices{};
    slices[0] = MakeTable(Crc32::DEFAULT_POLYNOMIAL);
    for (std::size_t k = 1; k < slices.size(); ++k) {
        for (std::size_t i = 0; i < 256; ++i) {
            const std::uint32_t previous = slices[k - 1][i];
            // Passes one more zero byte through the previous slice's entry, so slice k - 1 must be
            // complete before slice k is filled.
            slices[k][i] = (previous >> 8) ^ slices[0][previous & 0xFFu];
        }
    }
    return slices;
}

constexpr Slices DEFAULT_SLICES = MakeSlices();
constexpr const Table& DEFAULT_TABLE = DEFAULT_SLICES[0];

std::uint32_t Step(const Table& table, std::uint32_t crc, std::uint8_t value) {
    return table[(crc ^ value) & 0xFFu] ^ (crc >> 8);
}

std::uint32_t AddWithTable(const Table& table, std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t value : bytes) {
        crc = Step(table, crc, value);
    }
    return crc;
}

std::uint32_t LoadLittleEndian(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::uint32_t AddByTables(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    const Slices& s = DEFAULT_SLICES;
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
    for (; left >= 8; left -= 8, p += 8) {
        // The register is 32 bits wide, so it is XORed into the first four bytes only. The first
        // byte has seven others after it and uses slice 7; the last of the eight uses slice 0.
        const std::uint32_t low = crc ^ LoadLittleEndian(p);
        const std::uint32_t high = LoadLittleEndian(p + 4);
        crc = s[7][low & 0xFFu] ^ s[6][(low >> 8) & 0xFFu] ^ s[5][(low >> 16) & 0xFFu] ^ s[4][low >> 24] ^
              s[3][high & 0xFFu] ^ s[2][(high >> 8) & 0xFFu] ^ s[1][(high >> 16) & 0xFFu] ^ s[0][high >> 24];
    }
    for (; left > 0; --left, ++p) {
        crc = Step(DEFAULT_TABLE, crc, *p);
    }
    return crc;
}

// The fastest method this processor has for the default polynomial.
std::uint32_t AddDefault(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= FOLD_MINIMUM && FoldingAvailable()) {
        // Rounded down to whole granules; the tail goes to the tables, continuing from the folded
        // register.
        const std::size_t folded = bytes.size() / FOLD_GRANULE * FOLD_GRANULE;
        crc = AddFolded(crc, bytes.first(folded));
        bytes = bytes.subspan(folded);
    }
    return AddByTables(crc, bytes);
}

template <class AddBytes>
std::uint32_t AddStream(std::uint32_t crc, support::Stream& stream, AddBytes addBytes) {
    std::array<std::uint8_t, Crc32::STREAM_CHUNK> chunk;
    const bool bounded = stream.CanSeek();
    // A seekable stream is read from its current position, at most to the length measured here; a
    // position past the end gives 0 bytes to read. Any other stream is read until a read gives
    // nothing.
    std::int64_t remaining = bounded ? std::max<std::int64_t>(stream.Length() - stream.Position(), 0) : 0;
    while (!bounded || remaining > 0) {
        const std::size_t want =
            bounded ? static_cast<std::size_t>(std::min<std::int64_t>(remaining, chunk.size()))
                    : chunk.size();
        const std::size_t got = stream.Read(std::span(chunk).first(want));
        if (got == 0) {
            break;
        }
        // A short read is fine: the register carries over, so chunk boundaries do not change the
        // result.
        crc = addBytes(crc, std::span<const std::uint8_t>(chunk.data(), got));
        remaining -= static_cast<std::int64_t>(got);
    }
    return crc;
}

}  // namespace

std::uint32_t Crc32::Compute(std::span<const std::uint8_t> buffer) {
    return Compute(DEFAULT_SEED, buffer);
}

std::uint32_t Crc32::Compute(std::uint32_t seed, std::span<const std::uint8_t> buffer) {
    return FinalizeHash(AddDefault(seed, buffer));
}

std::uint32_t Crc32::Compute(std::uint32_t polynomial, std::uint32_t seed,
                             std::span<const std::uint8_t> buffer) {
    if (polynomial == DEFAULT_POLYNOMIAL) {
        return Compute(seed, buffer);
    }
    return FinalizeHash(AddWithTable(MakeTable(polynomial), seed, buffer));
}

std::uint32_t Crc32::Compute(support::Stream& stream) {
    return Compute(DEFAULT_SEED, stream);
}

std::uint32_t Crc32::Compute(std::uint32_t seed, support::Stream& stream) {
    return FinalizeHash(AddStream(seed, stream, AddDefault));
}

std::uint32_t Crc32::Compute(std::uint32_t polynomial, std::uint32_t seed, support::Stream& stream) {
    if (polynomial == DEFAULT_POLYNOMIAL) {
        return Compute(seed, stream);
    }
    // Built once, before the first chunk, and used for each of them.
    const Table table = MakeTable(polynomial);
    return FinalizeHash(
        AddStream(seed, stream, [&table](std::uint32_t crc, std::span<const std::uint8_t> bytes) {
            return AddWithTable(table, crc, bytes);
        }));
}

std::uint32_t Crc32::AddHash(std::uint32_t crc, std::uint8_t value) {
    return Step(DEFAULT_TABLE, crc, value);
}

// Lowest byte first, whatever the machine: 0x01020304 goes in as 04, 03, 02, 01.
std::uint32_t Crc32::AddHash(std::uint32_t crc, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) {
        crc = Step(DEFAULT_TABLE, crc, static_cast<std::uint8_t>(value >> shift));
    }
    return crc;
}

std::uint32_t Crc32::AddHash(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    return AddDefault(crc, bytes);
}

// Hashes eight bytes, a before b, so swapping the arguments generally changes the result.
std::uint32_t Crc32::CalcChecksum(std::uint32_t a, std::uint32_t b) {
    return FinalizeHash(AddHash(AddHash(BeginHash(), a), b));
}

}  // namespace metagen
