// Arbitrary input through the LZ4 decoder stream with arbitrary read sizes. The first 6 bytes
// choose two read sizes (1 to 140 000 bytes) taken in turn; the rest is the block. Whatever the
// block, the output must not depend on the read sizes, no read may answer more than it was asked
// for, and the canaries around each read's buffer must survive.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "metagen/lz4/Lz4DecoderStream.h"
#include "support/io/MemoryStream.h"

namespace {

constexpr std::size_t CANARY = 32;
constexpr std::uint8_t CANARY_BYTE = 0xC5;
constexpr std::size_t LARGEST_READ = 140'000;
// Hostile length bytes make huge outputs from small inputs; a cap keeps each run quick.
constexpr std::size_t OUTPUT_CAP = 1u << 20;

void Check(bool condition) {
    if (!condition) std::abort();
}

std::vector<std::uint8_t> DecodeAll(std::span<const std::uint8_t> block, const std::size_t (&sizes)[2]) {
    support::MemoryStream input{block};
    metagen::Lz4DecoderStream decoder(input, static_cast<std::int64_t>(block.size()));
    std::vector<std::uint8_t> buffer(LARGEST_READ + 2 * CANARY);
    std::vector<std::uint8_t> decoded;
    for (std::size_t turn = 0; decoded.size() < OUTPUT_CAP; ++turn) {
        const std::size_t want = sizes[turn % 2];
        std::fill(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(want + 2 * CANARY),
                  CANARY_BYTE);
        const std::size_t got = decoder.Read(std::span(buffer).subspan(CANARY, want));
        Check(got <= want);
        for (std::size_t i = 0; i < CANARY; ++i) {
            Check(buffer[i] == CANARY_BYTE && buffer[CANARY + want + i] == CANARY_BYTE);
        }
        if (got == 0) break;
        decoded.insert(decoded.end(), buffer.begin() + CANARY,
                       buffer.begin() + static_cast<std::ptrdiff_t>(CANARY + got));
    }
    return decoded;
}

std::size_t ReadSize(const std::uint8_t* bytes) {
    return 1 + (bytes[0] | bytes[1] << 8 | bytes[2] << 16) % LARGEST_READ;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 6) return 0;
    const std::size_t chosen[2] = {ReadSize(data), ReadSize(data + 3)};
    const std::size_t whole[2] = {LARGEST_READ, LARGEST_READ};
    const std::span<const std::uint8_t> block(data + 6, size - 6);
    std::vector<std::uint8_t> inPieces = DecodeAll(block, chosen);
    std::vector<std::uint8_t> inOne = DecodeAll(block, whole);
    // The cap may cut the two at different points; compare what both produced.
    const std::size_t common = std::min(inPieces.size(), inOne.size());
    Check(
        std::equal(inPieces.begin(), inPieces.begin() + static_cast<std::ptrdiff_t>(common), inOne.begin()));
    if (inPieces.size() < OUTPUT_CAP && inOne.size() < OUTPUT_CAP) Check(inPieces.size() == inOne.size());
    return 0;
}
