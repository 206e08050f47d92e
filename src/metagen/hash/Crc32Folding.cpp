/*
 * Advances a raw CRC-32 register by folding: four 128-bit lanes take in 64 bytes per round, are
 * merged into one, and that lane is reduced to 32 bits. Only x86-64 builds contain the vector
 * code; elsewhere the same two functions are stubs, so a caller asks FoldingAvailable first.
 */
#include "metagen/hash/Crc32Folding.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace metagen {

#if defined(__x86_64__)

bool FoldingAvailable() {
    // Both features are needed: pclmul for the multiplications, SSE4.1 for the final
    // _mm_extract_epi32. The static is initialised once, even with concurrent first calls.
    static const bool available = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    return available;
}

namespace {

// Powers of x modulo the bit-reflected polynomial, for folding across 512 bits (K1, K2) and
// 128 bits (K3, K4), reducing 96 to 64 bits (K5), and Barrett's reduction (P and mu).
alignas(16) constexpr std::uint64_t K1K2[] = {0x0154442bd4, 0x01c6e41596};
alignas(16) constexpr std::uint64_t K3K4[] = {0x01751997d0, 0x00ccaa009e};
alignas(16) constexpr std::uint64_t K5K0[] = {0x0163cd6124, 0x0000000000};
alignas(16) constexpr std::uint64_t POLY_MU[] = {0x01db710641, 0x01f7011641};

#define DW_FOLD_TARGET __attribute__((target("pclmul,sse4.1")))

DW_FOLD_TARGET __m128i Load(const std::uint8_t* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

DW_FOLD_TARGET __m128i Constants(const std::uint64_t* pair) {
    return _mm_load_si128(reinterpret_cast<const __m128i*>(pair));
}

// One 128-bit lane carried across `k`'s distance and combined with the next data.
DW_FOLD_TARGET __m128i Fold(__m128i lane, __m128i k, __m128i next) {
    // 0x00 multiplies the two low halves, 0x11 the two high halves, so each half of the lane has
    // its own constant.
    const __m128i low = _mm_clmulepi64_si128(lane, k, 0x00);
    const __m128i high = _mm_clmulepi64_si128(lane, k, 0x11);
    return _mm_xor_si128(_mm_xor_si128(high, low), next);
}

}  // namespace

DW_FOLD_TARGET std::uint32_t AddFolded(std::uint32_t crc, std::span<const std::uint8_t> bytes) {
    const std::uint8_t* at = bytes.data();
    std::size_t left = bytes.size();

    // The register enters by xor into the first four bytes. These four loads are unconditional,
    // hence the 64-byte minimum.
    __m128i x1 = _mm_xor_si128(Load(at), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = Load(at + 16);
    __m128i x3 = Load(at + 32);
    __m128i x4 = Load(at + 48);
    at += 64;
    left -= 64;

    __m128i k = Constants(K1K2);
    // For 176 bytes, 112 are left here: one round leaves 48, which the 16-byte loop below takes in
    // three steps.
    for (; left >= 64; at += 64, left -= 64) {
        x1 = Fold(x1, k, Load(at));
        x2 = Fold(x2, k, Load(at + 16));
        x3 = Fold(x3, k, Load(at + 32));
        x4 = Fold(x4, k, Load(at + 48));
    }

    k = Constants(K3K4);
    x1 = Fold(x1, k, x2);
    x1 = Fold(x1, k, x3);
    x1 = Fold(x1, k, x4);
    for (; left >= 16; at += 16, left -= 16) {
        x1 = Fold(x1, k, Load(at));
    }

    // 128 bits to 64.
    const __m128i lowMask = _mm_setr_epi32(~0, 0, ~0, 0);
    // k still holds K3K4; 0x10 multiplies the lane's low half by K4.
    __m128i x = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k, 0x10));
    const __m128i shifted = _mm_srli_si128(x, 4);
    x = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x, lowMask), Constants(K5K0), 0x00), shifted);

    // Barrett reduction to 32 bits.
    const __m128i polyMu = Constants(POLY_MU);
    // 0x10 picks mu from the pair's high half; the next multiplication picks P with 0x00.
    __m128i t = _mm_clmulepi64_si128(_mm_and_si128(x, lowMask), polyMu, 0x10);
    t = _mm_clmulepi64_si128(_mm_and_si128(t, lowMask), polyMu, 0x00);
    return static_cast<std::uint32_t>(_mm_extract_epi32(_mm_xor_si128(x, t), 1));
}

#undef DW_FOLD_TARGET

#else

bool FoldingAvailable() {
    return false;
}

// The register comes back unchanged, with no byte consumed.
std::uint32_t AddFolded(std::uint32_t crc, std::span<const std::uint8_t>) {
    return crc;
}

#endif

}  // namespace metagen
