/*
 * Compares AddFolded with zlib on pseudo-random bytes, over sizes from FOLD_MINIMUM to 4096 in
 * steps of FOLD_GRANULE and from three starting registers. The generator's seed is fixed, so a
 * failure repeats.
 */
#include "metagen/hash/Crc32Folding.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

namespace metagen {
namespace {

// zlib takes and gives the inverted register.
std::uint32_t ZlibRegister(std::uint32_t crcRegister, std::span<const std::uint8_t> bytes) {
    return ~static_cast<std::uint32_t>(crc32(~crcRegister, bytes.data(), static_cast<uInt>(bytes.size())));
}

TEST(Crc32Folding, AdvancesTheRegisterAsTheTablesDo) {
    if (!FoldingAvailable()) GTEST_SKIP() << "no carry-less multiplication on this processor";
    std::mt19937 random(9);
    // The start offset is size % 13, at most 12, so the 15 spare bytes keep even a 4096-byte piece
    // inside the vector.
    std::vector<std::uint8_t> bytes(4096 + 15);
    for (auto& value : bytes) value = static_cast<std::uint8_t>(random());
    for (std::size_t size = FOLD_MINIMUM; size <= 4096; size += FOLD_GRANULE) {
        const std::size_t start = size % 13;
        const auto piece = std::span<const std::uint8_t>(bytes).subspan(start, size);
        for (const std::uint32_t crcRegister : {0xFFFFFFFFu, 0u, 0x9E3779B9u}) {
            ASSERT_EQ(AddFolded(crcRegister, piece), ZlibRegister(crcRegister, piece)) << size;
        }
    }
}

}  // namespace
}  // namespace metagen
