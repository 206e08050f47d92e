#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "metagen/lz4/Lz4DecoderStream.h"
#include "metagen/msgpack/ForwardingStream.h"
#include "support/io/MemoryStream.h"

namespace metagen::testing_lz4 {

// Read patterns the decoder must be indifferent to: one byte at a time, odd sizes around the
// input chunk, the bundle's 8192-byte chunks, and one read larger than any test input.
inline const std::vector<std::vector<std::size_t>> READ_PATTERNS = {
    {1}, {3, 7, 127, 128, 129, 1000, 4095}, {8192}, {1u << 22}};

// The block as the decoder's input: in memory (decoded in place) or behind another stream (decoded
// through the input chunk). Every decoding test runs on both.
inline const bool INPUT_IN_MEMORY[] = {true, false};
inline std::unique_ptr<support::Stream> InputOf(std::span<const std::uint8_t> block, bool inMemory) {
    std::vector<std::uint8_t> bytes(block.begin(), block.end());
    if (inMemory) return std::make_unique<support::MemoryStream>(std::move(bytes));
    return std::make_unique<testing_bytes::ForwardingStream>(std::move(bytes));
}

// Everything the decoder yields, asking for the sizes of `pattern` in turn. Each read goes into a
// buffer with canary bytes on both sides, which must survive.
inline std::vector<std::uint8_t> DecodeAll(Lz4DecoderStream& decoder, std::span<const std::size_t> pattern) {
    constexpr std::size_t CANARY = 16;
    constexpr std::uint8_t CANARY_BYTE = 0xA5;
    std::vector<std::uint8_t> decoded;
    const std::size_t largest = *std::max_element(pattern.begin(), pattern.end());
    std::vector<std::uint8_t> buffer(largest + 2 * CANARY);
    for (std::size_t turn = 0;; ++turn) {
        const std::size_t want = pattern[turn % pattern.size()];
        std::fill(buffer.begin(), buffer.end(), CANARY_BYTE);
        const std::size_t got = decoder.Read(std::span(buffer).subspan(CANARY, want));
        EXPECT_LE(got, want);
        const auto isCanary = [](std::uint8_t value) { return value == CANARY_BYTE; };
        EXPECT_TRUE(std::all_of(buffer.begin(), buffer.begin() + CANARY, isCanary)) << "before read " << turn;
        EXPECT_TRUE(
            std::all_of(buffer.begin() + static_cast<std::ptrdiff_t>(CANARY + want), buffer.end(), isCanary))
            << "after read " << turn;
        if (got == 0) {
            return decoded;
        }
        decoded.insert(decoded.end(), buffer.begin() + CANARY,
                       buffer.begin() + static_cast<std::ptrdiff_t>(CANARY + got));
    }
}

}  // namespace metagen::testing_lz4
